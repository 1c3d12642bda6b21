/*
 * Maps each PageId to its one shared constant module.
 */
#include "pages/page_module.h"

namespace pages {

const PageModule& module(PageId page) {
    switch (page) {
    case PageId::Quorvat1:
        return quorvat1;
    case PageId::Quorvat2:
        return quorvat2;
    case PageId::Quorvat3:
        return quorvat3;
    case PageId::QuorvatBiblioteka:
        return quorvatBiblioteka;
    }
    // Reached only by values outside the enumeration, such as PageId(7).
    return quorvat1;
}

} // namespace pages
