/*
 * Drives the main input window through Qt's test tools, by clicks, key presses and toolbar
 * actions, and checks what a user would see. That means which groups show and in what order, focus
 * and tab order, captions and accessible names, plus the Zdanie record the form resets and frees.
 * A DesktopRecorder collects the questions, opened paths and errors the form sends out, and its
 * answerYes decides how each question is answered. The fixture shows the form active before every
 * test, so the geometry and focus checks see a window the platform has mapped. A separate suite
 * builds forms under faked screen areas to check where the main window and both table dialogs are
 * placed, before and after the platform frames them.
 */
#include "common/labeled_edit.h"
#include "common/radio_group.h"
#include "public/ui/evacuation_start_dialog.h"
#include "public/ui/fire_frequency_dialog.h"
#include "public/ui/globals.h"
#include "public/ui/main_window.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace
{

// Expected window title; the closing question also begins with it, joined to its text by '|'.
const QString Caption = u"Ovrelta: расчет пожарного риска (с изм. 2016). Версия 3.1.2"_s;

// Each test gets a fresh recorder and form, and SetUp shows the form through showActive before the
// test body runs.
struct KestrumWindowTest : ::testing::Test {
    // Declared before form, so it is constructed first and destroyed last, which keeps it alive
    // for everything the form reports while it is built or torn down.
    DesktopRecorder desktop;
    TMainForm form;
    void SetUp() override { showActive(form); }

    // The groups shown in the scroll box, top to bottom.
    std::vector<QWidget*> shownGroups() const
    {
        std::vector<QWidget*> shown;
        // The candidates are listed in no particular order: isVisible filters out hidden groups,
        // and sorting by y turns the rest into their on-screen order, so the tests compare layout
        // order rather than this list's order.
        for (QWidget* group : std::initializer_list<QWidget*>{
                 form.Panel1, form.RBFClass, form.RadioGroup1, form.RadioGroup2, form.GroupBox3,
                 form.GroupBox1, form.RadioGroup5, form.RadioGroup3, form.RadioGroup4,
                 form.GroupBox2})
            if (group->isVisible())
                shown.push_back(group);
        std::sort(shown.begin(), shown.end(),
                  [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        return shown;
    }

    std::vector<QLineEdit*> numericEdits() const
    {
        // The eight number fields. QpEdit and LabeledEdit6 are plain line edits, while the rest
        // are LabeledEdit wrappers reached through edit().
        return {form.QpEdit,
                form.Edit_Ne->edit(),
                form.Edit_Nneev->edit(),
                form.LabeledEdit1->edit(),
                form.LabeledEdit4->edit(),
                form.LabeledEdit5->edit(),
                form.LabeledEdit6,
                form.LabeledEdit7->edit()};
    }

    void chooseClass(int item)
    {
        // A real click, rather than setItemIndex, sends the same signals a user's click would;
        // processEvents then lets pending events, such as layout requests, run before the test
        // inspects the groups.
        form.RBFClass->button(item)->click();
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(KestrumWindowTest, StartUpState)
{
    EXPECT_EQ(form.windowTitle(), Caption);
    // The outer size is the frame's, once the platform has framed the window.
    const QMargins frame = form.windowHandle()->frameMargins();
    // Without the platform's margins the two size checks below would compare the client area with
    // itself and prove nothing.
    EXPECT_FALSE(frame.isNull());
    EXPECT_EQ(form.frameGeometry().size(), QSize(578, 583));
    // The design size, 578 x 583, is the outer frame, so the client size is that frame shrunk by
    // the platform's margins.
    EXPECT_EQ(form.size(), QSize(578, 583).shrunkBy(frame));
    QStringList shown;
    // Only visible actions that are not separators count, so hidden actions on the toolbar do not
    // change the list.
    for (QAction* action : form.TBToolbar2->actions())
        if (action->isVisible() && !action->isSeparator())
            shown << action->text();
    EXPECT_EQ(shown, (QStringList{u"Новый"_s, u"Открыть"_s, u"Сохранить"_s, u"Рассчитать"_s,
                                  u"Справка"_s, u"Выход"_s}));

    EXPECT_EQ(form.LENomScen->text(), u"1"_s);
    for (QLineEdit* edit : numericEdits())
        EXPECT_EQ(edit->text(), u"0"_s) << edit->objectName().toStdString();
    for (const RadioGroup* group : {form.RBFClass, form.RadioGroup1, form.RadioGroup2,
                                    form.RadioGroup3, form.RadioGroup4, form.RadioGroup5})
        EXPECT_EQ(group->itemIndex(), 0) << group->title().toStdString();
    for (const QCheckBox* box :
         {form.CBdislocation, form.CBsredstvapoj, form.CBavarvih, form.CBputievac})
        EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(form.statusText(), QString());
    // At start-up class item 0 is chosen, which shows GroupBox3 and GroupBox2 and leaves
    // RadioGroup2 and GroupBox1 hidden.
    EXPECT_EQ(shownGroups(),
              (std::vector<QWidget*>{form.Panel1, form.RBFClass, form.RadioGroup1, form.GroupBox3,
                                     form.RadioGroup5, form.RadioGroup3, form.RadioGroup4,
                                     form.GroupBox2}));

    // ASSERT stops the test here, so the lines below never dereference a null record.
    ASSERT_TRUE(Zdanie);
    EXPECT_EQ(Zdanie->FireRoomAr, 1.0L);
    EXPECT_TRUE(
        std::all_of(Zdanie->Par.begin(), Zdanie->Par.end(), [](long double v) { return v == 0; }));
    EXPECT_EQ(Zdanie->NomScen, 0);
    EXPECT_TRUE(Zdanie->FileName.isEmpty());
}

// Assistive tools name every control that takes the focus, and tell the picture buttons apart:
// the two table buttons share their hint but not their names.
TEST_F(KestrumWindowTest, EveryControlIsNamedForAssistiveTools)
{
    // The temporary folder is empty, so createTableDialogs finds no table files in it.
    const QTemporaryDir noTables; // the dialogs as they stand without their tables
    form.createTableDialogs(noTables.path() + u'/');
    // Whatever was reported while the dialogs were built is dropped: this test checks naming only.
    desktop.errors.clear();
    // The casts give the initializer list one element type; the form and both dialogs each get
    // their own check.
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.ODlg1),
                            static_cast<QWidget*>(form.ODlg2)})
        EXPECT_EQ(unnamedControls(window), QStringList()) << window->metaObject()->className();

    // Reads the name that assistive tools receive, which can differ from the tooltip.
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(form.BitBtn1), u"Взять частоту возникновения пожара из таблицы"_s);
    EXPECT_EQ(name(form.BitBtn2), u"Взять время начала эвакуации из таблицы"_s);
    // Both picture buttons carry the same tooltip, so only their accessible names, checked above,
    // tell them apart.
    for (QWidget* button :
         {static_cast<QWidget*>(form.BitBtn1), static_cast<QWidget*>(form.BitBtn2)})
        EXPECT_EQ(button->toolTip(), u"Взять значение из таблицы"_s);
}

TEST_F(KestrumWindowTest, ClassDecidesTheGroupsAndKeepsTheirOrder)
{
    const std::vector<QWidget*> dwelling{form.Panel1,      form.RBFClass,    form.RadioGroup1,
                                         form.GroupBox3,   form.RadioGroup5, form.RadioGroup3,
                                         form.RadioGroup4, form.GroupBox2};
    const std::vector<QWidget*> others{form.Panel1,      form.RBFClass,   form.RadioGroup1,
                                       form.RadioGroup2, form.GroupBox1,  form.RadioGroup5,
                                       form.RadioGroup3, form.RadioGroup4};
    // Values are entered before switching classes, so the end of the test can check that hiding a
    // group keeps its contents.
    form.LabeledEdit5->setText(u"3,5"_s);
    form.CBavarvih->setChecked(true);
    // The items alternate between the two sets, so every click changes what is shown, in both
    // directions: items 0, 2 and 3 give the first set, and items 1, 5 and 7 give the second.
    const std::pair<int, const std::vector<QWidget*>*> choices[] = {
        {2, &dwelling}, {5, &others}, {3, &dwelling}, {1, &others}, {0, &dwelling}, {7, &others}};
    for (const auto& [item, expected] : choices) {
        chooseClass(item);
        EXPECT_EQ(shownGroups(), *expected) << "class item " << item;
        // The fire-frequency edit and its table button stay shown whichever class is chosen.
        EXPECT_TRUE(form.QpEdit->isVisible() && form.BitBtn1->isVisible());
    }
    // No class chosen: as for Ф1.2 to Ф5.
    form.RBFClass->setItemIndex(-1);
    // setItemIndex gets the same processEvents as a click, so the layout has settled before it is
    // inspected.
    QApplication::processEvents();
    EXPECT_EQ(shownGroups(), others);
    // Hiding keeps what the groups hold.
    EXPECT_EQ(form.LabeledEdit5->text(), u"3,5"_s);
    EXPECT_TRUE(form.CBavarvih->isChecked());
}

TEST_F(KestrumWindowTest, TheInputColumnFitsTheScrollBox)
{
    const QWidget* viewport = form.ScrollBox1->viewport();
    QWidget* column = form.ScrollBox1->widget();
    // Item 0 shows the first set of groups and item 4 the second, so both layouts are measured.
    for (int item : {0, 4}) { // the two sets of groups
        chooseClass(item);
        SCOPED_TRACE(item);
        EXPECT_EQ(column->width(), viewport->width());
        // A maximum of 0 means the scroll bar has nothing to scroll, so the column never needs
        // horizontal scrolling.
        EXPECT_EQ(form.ScrollBox1->horizontalScrollBar()->maximum(), 0);
        for (const QWidget* group : shownGroups())
            EXPECT_LE(group->geometry().right(), viewport->width() - 1);
        // Every caption whole: a check box wider than the column takes more lines.
        for (const QAbstractButton* button : column->findChildren<QAbstractButton*>()) {
            if (!button->isVisible())
                continue;
            // The button must lie inside its parent's contents rectangle, so no caption is clipped
            // by a group's frame.
            EXPECT_TRUE(button->parentWidget()->contentsRect().contains(button->geometry()))
                << button->text().toStdString();
            // A check box may wrap its caption, so its height must be at least what its current
            // width needs; other buttons never wrap and need their full one-line width.
            if (qobject_cast<const QCheckBox*>(button))
                EXPECT_GE(button->height(), button->heightForWidth(button->width()))
                    << button->text().toStdString();
            else
                EXPECT_GE(button->width(), button->sizeHint().width())
                    << button->text().toStdString();
        }
    }
    // A click on the second line of a caption ticks its box, as one on the first line does.
    chooseClass(0);
    QCheckBox* box = form.CBsredstvapoj;
    // This only runs when the caption has wrapped, that is, when the box is taller than its
    // one-line hint. The click lands a third of the way across and 4 pixels above the bottom, on
    // the last line.
    if (box->height() > box->sizeHint().height()) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 3, box->height() - 4));
        EXPECT_TRUE(box->isChecked());
    }
}

TEST_F(KestrumWindowTest, NewResetsTheInputsButTheClassScenarioAndConditions)
{
    // Item 4 shows GroupBox1, so the edits in it are visible and can be reset.
    chooseClass(4); // Ф2
    form.LENomScen->setText(u"7"_s);
    form.CBputievac->setChecked(true);
    for (QLineEdit* edit : numericEdits())
        edit->setText(u"12,5"_s);
    for (RadioGroup* group :
         {form.RadioGroup1, form.RadioGroup2, form.RadioGroup3, form.RadioGroup4, form.RadioGroup5})
        group->setItemIndex(2);
    // The status text, file name, area and a parameter are dirtied as well, so the reset of the
    // record can be seen.
    form.setStatusText(u"/tmp/building.rro"_s);
    Zdanie->FileName = u"/tmp/building.rro"_s;
    Zdanie->FireRoomAr = 40;
    Zdanie->Par[ParSlot::Qp] = 0.5L;

    form.TBNew->trigger();

    // New keeps the chosen class, and with it the shown groups, the scenario number and the ticked
    // condition.
    EXPECT_EQ(form.RBFClass->itemIndex(), 4);
    EXPECT_FALSE(form.GroupBox1->isHidden());
    EXPECT_EQ(form.LENomScen->text(), u"7"_s);
    EXPECT_TRUE(form.CBputievac->isChecked());
    for (QLineEdit* edit : numericEdits())
        EXPECT_EQ(edit->text(), u"0"_s);
    for (const RadioGroup* group :
         {form.RadioGroup1, form.RadioGroup2, form.RadioGroup3, form.RadioGroup4, form.RadioGroup5})
        EXPECT_EQ(group->itemIndex(), 0) << group->title().toStdString();
    EXPECT_EQ(form.statusText(), QString());
    ASSERT_TRUE(Zdanie);
    EXPECT_EQ(Zdanie->FireRoomAr, 1.0L);
    EXPECT_EQ(Zdanie->Par[ParSlot::Qp], 0.0L);
    EXPECT_TRUE(Zdanie->FileName.isEmpty());
    // The reset must not report anything through the desktop.
    EXPECT_TRUE(desktop.errors.isEmpty());
}

TEST_F(KestrumWindowTest, KeyFilterUnderBothSeparators)
{
    // Item 5 shows GroupBox1, where LabeledEdit4 sits.
    chooseClass(5);
    for (QChar separator : {u',', u'.'}) {
        // The separator is restored when scoped goes out of scope, at the end of each pass.
        ScopedDecimalSeparator scoped(separator);
        QLineEdit* edit = form.LabeledEdit4->edit();
        edit->setText(u"12"_s);
        edit->setFocus();
        // Moves the cursor to the end without selecting, so typed keys append instead of replacing
        // the text.
        edit->end(false);
        QTest::keyClicks(edit, u"."_s);
        // A typed '.' becomes the current separator, so with ',' in force "12" turns into "12,".
        EXPECT_EQ(edit->text(), u"12"_s + separator);
        QTest::keyClicks(edit, u",.5a- "_s); // a second separator, letters, minus, blank: refused
        // Of ",.5a- " only the 5 gets through: the text already holds a separator, and letters,
        // minus and blank are refused.
        EXPECT_EQ(edit->text(), u"12"_s + separator + u"5"_s);
        // Backspace still gets through the filter and removes the separator.
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), u"12"_s + separator);
    }
}

TEST_F(KestrumWindowTest, EveryKeyInTheFireFrequencyChoosesTheTypedValue)
{
    QLineEdit* edit = form.QpEdit;
    edit->setFocus();
    edit->end(false);
    // QpEdit starts at "0". 'A' is refused and the text stays "0"; Backspace empties it; Return
    // changes nothing; 4 gives "4". Each of these presses still resets the choice.
    const std::pair<Qt::Key, QString> keys[] = {{Qt::Key_A, u"0"_s},
                                                {Qt::Key_Backspace, QString()},
                                                {Qt::Key_Return, QString()},
                                                {Qt::Key_4, u"4"_s}};
    for (const auto& [key, after] : keys) {
        // The choice is set back to item 1 before every key, so each key is checked on its own.
        form.RadioGroup1->setItemIndex(1);
        QTest::keyClick(edit, key);
        EXPECT_EQ(form.RadioGroup1->itemIndex(), 0) << key;
        EXPECT_EQ(edit->text(), after) << key;
    }
    // Other edits leave the choice alone.
    form.RadioGroup1->setItemIndex(1);
    // A key in any other edit must not touch RadioGroup1.
    QTest::keyClick(form.Edit_Ne->edit(), Qt::Key_5);
    EXPECT_EQ(form.RadioGroup1->itemIndex(), 1);
}

TEST_F(KestrumWindowTest, EnterWalksDownTheShownNumericEdits)
{
    // Presses Return at most eight times and stops when focus stays put, as it does on the last
    // edit. A walk that cycled would therefore show up as repeated entries and fail the
    // comparison.
    auto walk = [this](QLineEdit* from) {
        std::vector<QWidget*> visited{from};
        from->setFocus();
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (QApplication::focusWidget() == visited.back())
                break;
            visited.push_back(QApplication::focusWidget());
        }
        return visited;
    };
    chooseClass(4); // Ф2: the tags' walk through GroupBox1
    // Under Ф2 the walk runs from QpEdit through the GroupBox1 edits and skips Edit_Ne and
    // Edit_Nneev.
    EXPECT_EQ(walk(form.QpEdit),
              (std::vector<QWidget*>{form.QpEdit, form.LabeledEdit1->edit(),
                                     form.LabeledEdit4->edit(), form.LabeledEdit5->edit(),
                                     form.LabeledEdit6, form.LabeledEdit7->edit()}));
    chooseClass(2); // Ф1.3: GroupBox1 is hidden
    // With GroupBox1 hidden the walk goes through Edit_Ne and Edit_Nneev instead.
    EXPECT_EQ(walk(form.QpEdit),
              (std::vector<QWidget*>{form.QpEdit, form.Edit_Ne->edit(), form.Edit_Nneev->edit()}));
    // Enter on the last edit keeps the focus there.
    EXPECT_EQ(walk(form.Edit_Nneev->edit()), (std::vector<QWidget*>{form.Edit_Nneev->edit()}));
}

TEST_F(KestrumWindowTest, LimitsApplyToTypingOnly)
{
    const QString longer = u"123456789"_s;
    for (LabeledEdit* edit : {form.LENomScen, form.Edit_Ne, form.LabeledEdit1}) {
        // Nine characters set from code are kept in full; only typing is held to the field's
        // limit.
        edit->setText(longer);
        EXPECT_EQ(edit->text(), longer);
        edit->edit()->setFocus();
        edit->edit()->end(false);
        QTest::keyClicks(edit->edit(), u"1"_s);
        // The extra typed 1 is refused, because the text already exceeds the limit.
        EXPECT_EQ(edit->text(), longer);
    }
    form.LENomScen->setText(QString());
    // The scenario field has no key filter, so letters and the minus go in, and the fifth
    // character is dropped at the four-character limit.
    QTest::keyClicks(form.LENomScen->edit(), u"sc-12"_s); // no key filter, four characters
    EXPECT_EQ(form.LENomScen->text(), u"sc-1"_s);
}

TEST_F(KestrumWindowTest, TabOrder)
{
    // Only these widgets and the radio buttons added below are named; any other widget in the
    // focus chain is passed over.
    std::map<const QWidget*, QString> names{{form.LENomScen->edit(), u"LENomScen"_s},
                                            {form.Edit_Ne->edit(), u"Edit_Ne"_s},
                                            {form.Edit_Nneev->edit(), u"Edit_Nneev"_s},
                                            {form.LabeledEdit1->edit(), u"LabeledEdit1"_s},
                                            {form.LabeledEdit4->edit(), u"LabeledEdit4"_s},
                                            {form.LabeledEdit5->edit(), u"LabeledEdit5"_s},
                                            {form.LabeledEdit6, u"LabeledEdit6"_s},
                                            {form.BitBtn2, u"BitBtn2"_s},
                                            {form.LabeledEdit7->edit(), u"LabeledEdit7"_s},
                                            {form.CBdislocation, u"CBdislocation"_s},
                                            {form.CBavarvih, u"CBavarvih"_s},
                                            {form.CBputievac, u"CBputievac"_s},
                                            {form.CBsredstvapoj, u"CBsredstvapoj"_s},
                                            {form.QpEdit, u"QpEdit"_s},
                                            {form.BitBtn1, u"BitBtn1"_s}};
    const std::pair<RadioGroup*, QString> groups[] = {
        {form.RBFClass, u"RBFClass"_s},       {form.RadioGroup1, u"RadioGroup1"_s},
        {form.RadioGroup2, u"RadioGroup2"_s}, {form.RadioGroup5, u"RadioGroup5"_s},
        {form.RadioGroup3, u"RadioGroup3"_s}, {form.RadioGroup4, u"RadioGroup4"_s}};
    // Every button of a radio group maps to the group's name, so the group is listed once even
    // though each of its buttons is in the chain.
    for (const auto& [group, name] : groups)
        for (int i = 0; i < group->count(); ++i)
            names[group->button(i)] = name;

    QStringList order;
    QWidget* start = form.LENomScen->edit();
    QWidget* w = start;
    // The focus chain also holds widgets that are hidden at the moment, so the order checked here
    // does not depend on the chosen class.
    do {
        // A name is added only when it differs from the last one added, which collapses a group's
        // consecutive buttons into one entry.
        if (auto it = names.find(w);
            it != names.end() && (order.isEmpty() || order.last() != it->second))
            order << it->second;
        w = w->nextInFocusChain();
    } while (w != start);
    EXPECT_EQ(order.join(u' '),
              u"LENomScen RBFClass RadioGroup1 RadioGroup2 Edit_Ne Edit_Nneev LabeledEdit1 "
              u"LabeledEdit4 LabeledEdit5 LabeledEdit6 BitBtn2 LabeledEdit7 RadioGroup5 "
              u"RadioGroup3 RadioGroup4 CBdislocation CBavarvih CBputievac CBsredstvapoj "
              u"QpEdit BitBtn1"_s);
}

TEST_F(KestrumWindowTest, ClosingAsksWithTheCaptionAndFreesTheRecord)
{
    // The recorder answers No, so close() must return false and leave the window shown and the
    // record allocated.
    desktop.answerYes = false;
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(Zdanie);
    ASSERT_EQ(desktop.questions.size(), 1);
    EXPECT_EQ(desktop.questions.at(0),
              Caption + u"|Вы, действительно, хотите закрыть программу?"_s);

    desktop.answerYes = true;
    // The Exit action goes through the same question, now answered Yes: the count reaches two and
    // the record is freed.
    form.TBExit->trigger();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(desktop.questions.size(), 2);
    EXPECT_FALSE(Zdanie);
}

TEST_F(KestrumWindowTest, HelpOpensTheDocumentBesideTheProgram)
{
    form.TBHelp->trigger();
    // The help document is expected in the program's own folder, opened through the desktop with
    // no error.
    EXPECT_EQ(desktop.opened, QStringList{QCoreApplication::applicationDirPath() + u"/help.pdf"_s});
    EXPECT_TRUE(desktop.errors.isEmpty());
}

TEST(KestrumWorkArea, WindowsFitTheScreenLessItsPanelsByTheirFrames)
{
    QTemporaryDir tables;
    // Both tables get the same content, enough for createTableDialogs to build the dialogs.
    for (const char* name : {"table1.rrt", "table2.rrt"})
        writeFile(tables.filePath(QLatin1String(name)), "2\r\n2\r\nA\r\nB\r\nC\r\n1\r\n");
    struct Case {
        const char* name;
        QRect screen;
        QRect available;
        // The frames of the main window, ODlg1 (client 600 x 499) and ODlg2 (588 x 635), each
        // with the platform's margins m around its client area.
        std::function<std::array<QRect, 3>(const QMargins& m)> expected;
    };
    const Case cases[] = {
        {"1024 x 768, 40 px taskbar on the left: design sizes, centred on the desktop",
         {0, 0, 1024, 768},
         {40, 0, 984, 768},
         [](const QMargins& m) {
             // The dialogs are centred on the whole screen, not on the work area. The main window
             // here is (1024 - 578) / 2 = 223 and (768 - 583) / 2 = 92.
             const QSize dlg1 = QSize(600, 499).grownBy(m);
             const QSize dlg2 = QSize(588, 635).grownBy(m);
             return std::array<QRect, 3>{
                 QRect(223, 92, 578, 583),
                 QRect(QPoint((1024 - dlg1.width()) / 2, (768 - dlg1.height()) / 2), dlg1),
                 QRect(QPoint((1024 - dlg2.width()) / 2, (768 - dlg2.height()) / 2), dlg2)};
         }},
        {"800 x 600, 30 px taskbar at the bottom: ODlg1 alone fits",
         {0, 0, 800, 600},
         {0, 0, 800, 570},
         [](const QMargins& m) {
             const QSize dlg1 = QSize(600, 499).grownBy(m);
             // The 578 x 583 main window is taller than the 570-pixel work area, so it gets the
             // fitted rectangle; ODlg2 does not fit either and gets the same one.
             return std::array<QRect, 3>{
                 QRect(5, 5, 795, 555),
                 QRect(QPoint((800 - dlg1.width()) / 2, (600 - dlg1.height()) / 2), dlg1),
                 QRect(5, 5, 795, 555)};
         }},
        {"800 x 600, no taskbar: the main window's frame fits, ODlg2's does not",
         {0, 0, 800, 600},
         {0, 0, 800, 600},
         [](const QMargins& m) {
             const QSize dlg1 = QSize(600, 499).grownBy(m);
             return std::array<QRect, 3>{
                 QRect(111, 8, 578, 583),
                 QRect(QPoint((800 - dlg1.width()) / 2, (600 - dlg1.height()) / 2), dlg1),
                 QRect(5, 5, 795, 585)};
         }},
        {"a work area as high as ODlg1's client area, lower than its frame",
         {0, 0, 1024, 768},
         {0, 0, 1024, 499},
         [](const QMargins& m) {
             // Unframed, ODlg1's 499-pixel client area fits the 499-pixel work area and is centred
             // at (1024 - 600) / 2 = 212 and (768 - 499) / 2 = 134; once framed it is taller and
             // is fitted like the others.
             const QRect fitted(5, 5, 1019, 484);
             const QRect centred(212, 134, 600, 499);
             return std::array<QRect, 3>{fitted, m.isNull() ? centred : fitted, fitted};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopRecorder desktop;
        // The hook is set before the form is built, because placement is decided at construction:
        // the unframed check below runs before any window is shown.
        platform::hooks().screenAreas = [&c] {
            return platform::ScreenAreas{c.screen, c.available};
        };
        TMainForm form;
        form.createTableDialogs(tables.path() + u'/');
        const std::array<QWidget*, 3> windows{&form, form.ODlg1, form.ODlg2};
        // Before the platform frames them, the frames are the client areas.
        const std::array<QRect, 3> unframed = c.expected(QMargins());
        for (std::size_t i = 0; i < windows.size(); ++i)
            EXPECT_EQ(windows.at(i)->frameGeometry(), unframed.at(i)) << i;
        for (QWidget* window : windows) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        // The main window's margins stand for all three windows' margins when the expected frames
        // are computed.
        const QMargins frame = form.windowHandle()->frameMargins();
        ASSERT_FALSE(frame.isNull());
        const std::array<QRect, 3> framed = c.expected(frame);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            EXPECT_EQ(windows.at(i)->frameGeometry(), framed.at(i)) << i;
            // The client geometry must be the expected frame less those margins, so the frame and
            // the client area agree.
            EXPECT_EQ(windows.at(i)->geometry(), framed.at(i).marginsRemoved(frame)) << i;
        }
        EXPECT_TRUE(desktop.errors.isEmpty());
    }
}
