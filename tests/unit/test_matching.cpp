// The matching rule against labels that record every write, without any window.

#include "quiz/matching.h"
#include "quiz/start_over.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

using quiz::Colour;

// Stands in for a widget label. Only the setters add to writes; the tests set back and fore
// directly to arrange a state without leaving a trace, so whatever the list holds was written by
// the code under test.
struct FakeLabel final : quiz::Label {
    Colour back = quiz::colour::buttonFace;
    Colour fore = 0x80000012;
    std::string caption;
    std::vector<std::string> writes; // "back", "caption", "fore", in order

    Colour backColor() const override { return back; }
    // The comma operator stores the value and then logs the write, even when the value is the same
    // as before; that makes repeated writes visible.
    void setBackColor(Colour v) override { back = v, writes.push_back("back"); }
    void setCaption(std::string_view t) override { caption = t, writes.push_back("caption"); }
    void setForeColor(Colour v) override { fore = v, writes.push_back("fore"); }
};

} // namespace

class TestMatching : public QObject {
    Q_OBJECT
  private slots:
    void targetComparesTheWhole32BitValue_data();
    void targetComparesTheWhole32BitValue();
    void targetWritesCaptionThenColour();
    void sourceClickWritesOnlyTheSource();
    void startOverKeepsTheVerdictColour();
};

void TestMatching::targetComparesTheWhole32BitValue_data() {
    QTest::addColumn<quint32>("sourceBack");
    QTest::addColumn<quint32>("pairColour");
    QTest::addColumn<bool>("match");
    QTest::newRow("equal") << 0x000000FFu << 0x000000FFu << true;
    QTest::newRow("button face never matches") << 0x8000000Fu << 0x000000FFu << false;
    // The lower 24 bits equal the pair colour and only the top byte differs, so a comparison that
    // masked that byte off would wrongly report a match.
    QTest::newRow("system colour with the same low bytes") << 0x800000FFu << 0x000000FFu << false;
    QTest::newRow("one bit off") << 0x000000FEu << 0x000000FFu << false;
    QTest::newRow("brown") << 0x00004080u << 0x00004080u << true;
}

void TestMatching::targetComparesTheWhole32BitValue() {
    QFETCH(quint32, sourceBack);
    QFETCH(quint32, pairColour);
    QFETCH(bool, match);
    FakeLabel source, target, verdict;
    source.back = sourceBack;
    quiz::targetClick(source, target, verdict, pairColour);
    // The target starts at button face, and on a mismatch it must still hold it; on a match it
    // takes the pair colour.
    QCOMPARE(target.back, match ? pairColour : quiz::colour::buttonFace);
    QCOMPARE(verdict.caption, std::string(match ? "Верно!" : "Неверно!"));
    // The verdict's text turns green, 0x0000FF00, for a match and red, 0x000000FF, for a mismatch.
    QCOMPARE(verdict.fore, match ? 0x0000FF00u : 0x000000FFu);
    // Clicking a target reads the source's colour and must not write anything to the source.
    QVERIFY(source.writes.empty());
}

void TestMatching::targetWritesCaptionThenColour() {
    FakeLabel source, target, verdict;
    // The source still holds button face, so this first call is a mismatch: the verdict gets both
    // writes and the target none.
    quiz::targetClick(source, target, verdict, 0x000000FF);
    QCOMPARE(verdict.writes, (std::vector<std::string>{"caption", "fore"}));
    QVERIFY(target.writes.empty());

    // A match writes again even where the values stand already.
    source.back = 0x000000FF;
    // Source and target now both hold the pair colour, as after an earlier match. Clearing the
    // verdict's log leaves only the second call's writes to compare.
    target.back = 0x000000FF;
    verdict.writes.clear();
    quiz::targetClick(source, target, verdict, 0x000000FF);
    QCOMPARE(target.writes, (std::vector<std::string>{"back"}));
    QCOMPARE(verdict.writes, (std::vector<std::string>{"caption", "fore"}));
}

void TestMatching::sourceClickWritesOnlyTheSource() {
    FakeLabel source;
    quiz::sourceClick(source, 0x0000FFFF);
    quiz::sourceClick(source, 0x0000FFFF);
    QCOMPARE(source.back, 0x0000FFFFu);
    // Two entries show that the second click writes the same colour again; it neither toggles the
    // label back nor is skipped.
    QCOMPARE(source.writes, (std::vector<std::string>{"back", "back"}));
}

void TestMatching::startOverKeepsTheVerdictColour() {
    FakeLabel a, b, verdict;
    a.back = 0x000000FF;
    b.back = 0x000000FF;
    // Sets up the state after a wrong answer, with both labels painted, so that each thing
    // startOver() resets has something to lose.
    verdict.caption = "Неверно!";
    verdict.fore = 0x000000FF;
    quiz::Label* labels[] = {&a, &b};
    quiz::startOver(labels, verdict);
    QCOMPARE(a.back, quiz::colour::buttonFace);
    QCOMPARE(b.back, quiz::colour::buttonFace);
    QCOMPARE(verdict.caption, std::string());
    QCOMPARE(verdict.fore, 0x000000FFu);
    // The colour check alone would also pass if red were written over red; the log shows that the
    // caption was the only write.
    QCOMPARE(verdict.writes, (std::vector<std::string>{"caption"}));
}

// No application object is created: the rule works on the quiz::Label interface alone, and
// FakeLabel needs no window.
QTEST_APPLESS_MAIN(TestMatching)
#include "test_matching.moc"
