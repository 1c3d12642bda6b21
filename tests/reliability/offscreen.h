#pragma once

#include <QByteArray>
#include <QtGlobal>

// The offscreen platform's own screen (800 × 800) is smaller than the maximised pages need to
// show every control; this gives it one of 1280 × 1024, before the application is made.
inline void useLargeOffscreenScreen() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LUDRAVA_OFFSCREEN_CONFIG);
}
