/*
 * Drives the industrial main window TForm1 through its buttons, dialogs and grids as a user would,
 * and checks the results and error boxes. The fixture sets a comma as the decimal separator,
 * records what is opened on the desktop and the error boxes shown, points the temp directory at a
 * fresh folder and shows the form. A modal dialog is handled by registering a whenModal callback
 * before the click that opens it. calculate schedules its look at the results dialog on a
 * zero-delay timer that fires inside the dialog's own event loop, so an empty result means no
 * results dialog opened, which is how refusals are detected.
 */
#include "common/command_guard.h"
#include "common/labeled_edit.h"
#include "common/radio_group.h"
#include "common/string_grid.h"
#include "common/value_list_editor.h"
#include "industrial/parameters_file.h"
#include "industrial/ui/calc_report_dialog.h"
#include "industrial/ui/design_point_dialog.h"
#include "industrial/ui/device_list_dialog.h"
#include "industrial/ui/globals.h"
#include "industrial/ui/main_window.h"
#include "support/modal.h"
#include "support/test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace
{

using Rows = std::vector<std::pair<QString, QString>>;

// Reads the list's rows 1 to lastRow as (key, value) pairs; a list with no keys gives an empty
// vector.
Rows listed(const ValueListEditor* list)
{
    Rows rows;
    for (int row = 1; row <= list->lastRow(); ++row)
        rows.emplace_back(list->key(row), list->value(row));
    return rows;
}

// Types into the current cell of `view` as a user would, without pressing Enter: the first key
// opens the editor where the view has none open yet.
void typeWithoutEnter(QAbstractItemView* view, int row, int col, const QString& keys)
{
    view->window()->activateWindow(); // the dialogs before took the activation with them
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, col));
    // Lets a view that opens its editor when the current cell changes do so before the keys
    // arrive.
    QApplication::processEvents();
    // An editor opened by the move holds the cell's old text, which is cleared so the keys replace
    // it; where no editor is open yet, the first key opens one.
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        editor->clear();
    // Each character goes through toLatin1, so only Latin-1 keys such as digits and the comma can
    // be typed this way.
    for (QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    // The editor must still be open at the end, so the text stays uncommitted for the code under
    // test to deal with.
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "no editor open";
}

// Two devices with their MTBFs, the probabilities not yet computed.
void typeTwoMtbfs(TEffectCalcForm* dialog)
{
    // Edit1 holds the device count; on the grid, column 0 is the name and column 1 the MTBF, and
    // the probability column 2 is left empty.
    dialog->Edit1->setText(u"2"_s);
    dialog->StringGrid1->setCells(0, 1, u"A1"_s);
    dialog->StringGrid1->setCells(1, 1, u"1000"_s);
    dialog->StringGrid1->setCells(0, 2, u"A2"_s);
    dialog->StringGrid1->setCells(1, 2, u"2000"_s);
}

struct CalculationWindow : ::testing::Test {
    // Members are built in declaration order: temp must exist before tmp takes its path, and the
    // form comes last, after the separator and the temp directory are in place.
    ScopedDecimalSeparator comma{u','};
    DesktopRecorder desktop;
    QTemporaryDir temp;
    ScopedTmpDir tmp{temp.path()};
    TForm1 form;

    void SetUp() override
    {
        setApplicationTitle(industrialAppTitle());
        showActive(form);
    }

    void addPoint(const QString& exit, const QString& evac, const QString& block,
                  const QString& start)
    {
        // The handler is registered before the click because the click does not return until the
        // dialog closes; it fills the four fields and presses BitBtn1 to add the point.
        whenModal("the design point dialog", [=](QDialog* dialog) {
            auto* form6 = qobject_cast<TForm6*>(dialog);
            form6->Edit1->setText(exit);
            form6->Edit2->setText(evac);
            form6->Edit3->setText(block);
            form6->Edit4->setText(start);
            form6->BitBtn1->click();
        });
        form.SpeedButton3->click();
    }

    // Presses "Рассчитать", runs `inDialog` in the results dialog (by default: "Отчёт" once,
    // which opens one report) and returns the results list, or nothing when no dialog opened.
    Rows calculate(std::function<void(TCalcReport*)> inDialog = {})
    {
        Rows rows;
        // The timer fires inside the modal loop the calculation starts, so it sees the results
        // dialog open; when none is visible it returns at once and rows stays empty.
        QTimer::singleShot(0, &form, [&] {
            if (!form.hasCalcReport() || !form.calcReport()->isVisible())
                return;
            TCalcReport* report = form.calcReport();
            rows = listed(report->ValueListEditor1);
            if (inDialog) {
                inDialog(report);
            } else {
                // Counting opened files before and after the click shows that exactly one report
                // was opened.
                const qsizetype opened = desktop.opened.size();
                report->SpeedButton1->click();
                EXPECT_EQ(desktop.opened.size(), opened + 1);
            }
            EXPECT_TRUE(report->isVisible());
            QTest::keyClick(report, Qt::Key_Return); // "Готово" is the default button
        });
        form.TBCalc->trigger();
        // Processing events here makes sure the timer has fired before calculate returns, also
        // when no dialog opened, so it cannot run during a later step.
        QApplication::processEvents();
        return rows;
    }
};

} // namespace

TEST_F(CalculationWindow, WholeRoadWithEditsStillOpen)
{
    // Hours per day and days per year: 8·247/(24·365) = 1976/8760 gives the presence probability
    // 0,22557 expected below.
    form.LabeledEdit9->setText(u"8"_s);
    form.LabeledEdit8->setText(u"247"_s);
    addPoint(u"0,03"_s, u"1"_s, u"2,5"_s, u"2"_s);
    // The second point mixes dot and comma separators while the comma separator is active, and
    // both are accepted.
    addPoint(u"0,5"_s, u"0.5"_s, u"2.5"_s, u"2"_s);
    // Two points plus the header row make three rows.
    ASSERT_EQ(form.StringGrid1->rowCount(), 3);

    form.RadioGroup4->button(5)->click();                      // АУПТ not considered
    whenModal("the device list of СПДЗ", [](QDialog* dialog) { // two devices in series
        auto* devices = qobject_cast<TEffectCalcForm*>(dialog);
        // Probabilities 0,9 and 0.95 for two devices in series give 0.9·0.95 = 0.855, the СПДЗ
        // value expected below.
        devices->StringGrid1->setCells(2, 1, u"0,9"_s);
        devices->StringGrid1->setCells(2, 2, u"0.95"_s);
        devices->OKBtn->click();
    });
    form.RadioGroup5->button(5)->click();
    ASSERT_EQ(Zdanie->SpdzDevices.Count, 2);

    ValueListEditor* areas = form.ValueListEditor1;
    // The area stays in an open editor; the calculation must take it from there, as the checks
    // after it confirm.
    typeWithoutEnter(areas, 0, 1, u"1000"_s);

    // Q = 0.022, D = 1 − 0.4·0.2·0.145, the first point is the design point (P_э.п = 0.5).
    const Rows expected = {
        {u"Величина индивидуального пожарного риска"_s, u"2,79·10^(-5)"_s},
        {u"Вероятность присутствия в здании человека"_s, u"0,22557"_s},
        {u"Величина потенциального риска"_s, u"0,00012"_s},
        {u"Частота возникновения пожара"_s, u"0,022"_s},
        {u"Условная вероятность поражения человека"_s, u"0,00563"_s},
        {u"Вероятность эффективной работы технических решений противопожарной защиты"_s,
         u"0,9884"_s},
        {u"Вероятность эвакуации людей"_s, u"0,515"_s},
        {u"Вероятность эвакуации людей по эвакуационным путям"_s, u"0,5"_s},
        {u"Вероятность эффективной работы СОУЭ"_s, u"0,8"_s},
        {u"Вероятность эффективной работы АПС"_s, u"0,6"_s},
        {u"Вероятность эффективной работы СПДЗ"_s, u"0,855"_s},
    };
    // The rows fit the chain P_э = 1 − (1 − 0.03)(1 − 0.5) = 0.515, conditional probability (1 −
    // 0.515)(1 − 0.9884) ≈ 0.00563, potential risk 0.022·0.00563 ≈ 0.00012, and individual risk
    // that times 0,22557 ≈ 2.79·10^(-5).
    EXPECT_EQ(calculate(), expected);
    EXPECT_EQ(areas->value(1), u"1000"_s);
    // The areas text lists all nine table values, the unused ones as 0.
    EXPECT_EQ(Zdanie->Areas.text(), u"1000;0;0;0;0;0;0;0;0;"_s);

    // A start time still being typed into the grid: P_э.п = (2 − 1)/4.
    StringGrid* grid = form.StringGrid1;
    // The start time is left in an open editor while "Рассчитать" runs; again[7], the
    // evacuation-path probability, must use it.
    typeWithoutEnter(grid, 1, 4, u"4"_s);
    const Rows again = calculate();
    ASSERT_EQ(again.size(), expected.size());
    EXPECT_EQ(again[7].second, u"0,25"_s);
    EXPECT_EQ(grid->cells(4, 1), u"4"_s);

    const TCalcReport* report = form.calcReport();
    EXPECT_EQ(report->windowTitle(), u"Результаты расчета"_s);
    EXPECT_EQ(report->ValueListEditor1->horizontalHeaderItem(0)->text(), u"Параметр"_s);
    EXPECT_EQ(report->ValueListEditor1->horizontalHeaderItem(1)->text(), u"Значение"_s);
    // No error box appeared at any point.
    EXPECT_TRUE(desktop.errors.isEmpty());
}

// "Новый" while a cell is still being typed into: the new object keeps nothing of it, neither when
// the focus moves on nor in its first calculation.
TEST_F(CalculationWindow, NewLeavesNoCellEditorOpen)
{
    // Each case is a view, a cell and the keys left in that cell's open editor.
    const struct {
        QAbstractItemView* view;
        int row, col;
        QString keys;
    } cases[] = {
        {form.ValueListEditor1, 0, 1, u"1000"_s}, // "Электростанции"
        {form.StringGrid1, 1, 4, u"5"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view->metaObject()->className());
        typeWithoutEnter(c.view, c.row, c.col, c.keys);
        form.TBNew->trigger();
        EXPECT_EQ(c.view->indexWidget(c.view->model()->index(c.row, c.col)), nullptr)
            << "the cell editor is still open";
        // Moving the focus away is what would commit a still-open editor into the new object.
        form.LabeledEdit9->setFocus();
        const Rows rows = calculate([](TCalcReport*) {});
        // The new object's first calculation sees the default area "0" and an empty start time, so
        // the fire frequency comes out 0.
        EXPECT_EQ(form.ValueListEditor1->value(1), u"0"_s);
        EXPECT_EQ(form.StringGrid1->cells(4, 1), QString());
        const auto frequency = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
            return row.first == u"Частота возникновения пожара"_s;
        });
        ASSERT_NE(frequency, rows.end());
        EXPECT_EQ(frequency->second, u"0"_s);
    }
    EXPECT_TRUE(desktop.errors.isEmpty()) << desktop.errors.join(u'\n').toStdString();
}

TEST_F(CalculationWindow, BadCellStopsBeforeTheDialog)
{
    // setCells bypasses the editor, so a malformed text reaches the calculation as a loaded file
    // would give it.
    form.StringGrid1->setCells(1, 1, u"0,03"_s);
    form.StringGrid1->setCells(4, 1, u"1.2.3"_s); // as a pasted or loaded text
    // The refusal shows one error box naming the row and column, and no results dialog is created.
    EXPECT_TRUE(calculate().empty());
    EXPECT_FALSE(form.hasCalcReport());
    EXPECT_EQ(desktop.errors, QStringList{u"Ovrelta: Производственные объекты|"
                                          u"Строка 1, столбец «Время начала эвакуации, мин.»\n"
                                          u"'1,2.3' is not a valid floating point value"_s});

    // With a valid start time the calculation goes through, and its results are kept for
    // comparison.
    form.StringGrid1->setCells(4, 1, u"2"_s);
    const Rows first = calculate();
    ASSERT_EQ(first.size(), 12u);
    // A bad text in the evacuation-time column refuses the next calculation too, and the results
    // dialog left from the one before still shows the earlier rows.
    form.StringGrid1->setCells(2, 1, u"abc"_s);
    EXPECT_TRUE(calculate().empty());
    EXPECT_EQ(desktop.errors.size(), 2);
    EXPECT_EQ(listed(form.calcReport()->ValueListEditor1), first);
}

// "Отчёт" writes the report of the calculation shown; a failure shows the error box, writes and
// opens nothing, and the results dialog stays open for another try.
TEST_F(CalculationWindow, ReportFromTheResultsDialog)
{
    form.LabeledEdit9->setText(u"8"_s);
    form.LabeledEdit8->setText(u"247"_s);
    addPoint(u"0,03"_s, u"1"_s, u"2,5"_s, u"2"_s);
    // The point's name contains braces, which the RTF report has to escape.
    form.StringGrid1->setCells(0, 1, u"Цех {1}"_s);
    const QString missing = temp.filePath(u"missing"_s);
    const QStringList expectedErrors = {
        u"Ovrelta: Производственные объекты|Не удалось записать отчёт «"_s + missing + u"/temp"_s,
        u"Ovrelta: Производственные объекты|"
        u"Строка «Цех {1}», столбец «Время блокирования путей эвакуации, мин.»\n"
        u"'abc' is not a valid floating point value"_s};
    calculate([&](TCalcReport* report) {
        // Two clicks write two files with the same bytes, and both are opened on the desktop.
        report->SpeedButton1->click();
        report->SpeedButton1->click();
        ASSERT_EQ(desktop.opened.size(), 2);
        QFile first(desktop.opened[0]), second(desktop.opened[1]);
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        const QByteArray bytes = first.readAll();
        EXPECT_EQ(second.readAll(), bytes);
        // The name cell appears in the table with its braces escaped as \{1\}.
        EXPECT_TRUE(bytes.contains("{\\pard\\intbl\\qc\\i\\fs24\\f1 \xD6\xE5\xF5 \\{1\\}\\cell 1"));

        {
            // While ScopedTmpDir points the temp directory at a folder that does not exist,
            // writing fails with the first expected error.
            ScopedTmpDir gone(missing);
            report->SpeedButton1->click();
        }
        // The report reads the grid again, so a bad block-time text typed after the calculation
        // makes the next report fail with the second error.
        form.StringGrid1->setCells(3, 1, u"abc"_s);
        report->SpeedButton1->click();
        EXPECT_EQ(desktop.opened.size(), 2);
        // The failed tries leave only the two earlier files in the folder.
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 2);
        ASSERT_EQ(desktop.errors.size(), 2);
        EXPECT_TRUE(desktop.errors[0].startsWith(expectedErrors[0]));
        EXPECT_EQ(desktop.errors[1], expectedErrors[1]);
    });
}

// A text that stops the calculation is named where it stands, on the line before the message,
// and a field or cell the user can see gets the focus.
TEST_F(CalculationWindow, ErrorNamesWhereTheBadTextStands)
{
    const QString hours = u"Поле «Продолжительность рабочего времени в сутки, час»\n"_s;
    const QString days = u"Поле «Число рабочих дней в расчетном году, дней»\n"_s;
    const QString notFloat = u" is not a valid floating point value"_s;
    const struct {
        const char* name;
        std::function<void()> setUp;
        QString error;
        QWidget* focus; // nullptr: the focus stays where it was
        int row, col;   // the current cell of a grid that gets the focus
    } cases[] = {
        {"hours no number", [this] { form.LabeledEdit9->setText(u"8ч"_s); },
         hours + u"'8ч'"_s + notFloat, form.LabeledEdit9->edit(), -1, -1},
        {"hours above 24", [this] { form.LabeledEdit9->setText(u"24,5"_s); },
         hours + u"Значение должно лежать в пределах от 0 до 24: 24,5"_s, form.LabeledEdit9->edit(),
         -1, -1},
        {"days below 0", [this] { form.LabeledEdit8->setText(u"-1"_s); },
         days + u"Значение должно лежать в пределах от 0 до 366: -1"_s, form.LabeledEdit8->edit(),
         -1, -1},
        {"days above 366", [this] { form.LabeledEdit8->setText(u"367"_s); },
         days + u"Значение должно лежать в пределах от 0 до 366: 367"_s, form.LabeledEdit8->edit(),
         -1, -1},
        {"single area",
         [this] {
             form.RadioGroup1->setItemIndex(1);
             form.LabeledEdit2->setText(u"1000.5"_s);
         },
         u"Поле «Площадь здания(помещения), кв. м.»\n'1000.5'"_s + notFloat,
         form.LabeledEdit2->edit(), -1, -1},
        {"area table", [this] { form.ValueListEditor1->setValue(4, u"1.2.3"_s); },
         u"Строка «Инструментально-механические цеха», столбец «Площадь, кв. м.»\n'1,2.3'"_s +
             notFloat,
         form.ValueListEditor1, 3, 1},
        {"design point",
         [this] {
             addPoint(u"0,03"_s, u"1"_s, u"2,5"_s, u"2"_s);
             addPoint(u"0,03"_s, u"1"_s, u"2,5"_s, u"2"_s);
             form.StringGrid1->setCells(2, 2, u"1 мин"_s);
         },
         u"Строка «Расчетная точка 2», столбец «Расчетное время эвакуации, мин.»\n'1 мин'"_s +
             notFloat,
         form.StringGrid1, 2, 2},
        {"device list",
         [this] {
             Zdanie->ApsDevices.Count = 3;
             Zdanie->ApsDevices.cell(TDeviceList::Probability, 1) = u"0,9"_s;
             Zdanie->ApsDevices.cell(TDeviceList::Probability, 3) = u"0,9,5"_s;
             UiReady = false; // no device-list dialog for the program's own choice
             form.RadioGroup7->setItemIndex(5);
             UiReady = true;
         },
         u"Список приборов АПС, строка 3, столбец «Вероятность безотказной работы»\n'0,9,5'"_s +
             notFloat,
         form.RadioGroup7->button(5), -1, -1},
        {"device without its probability",
         [this] {
             Zdanie->ApsDevices.Count = 2;
             Zdanie->ApsDevices.cell(TDeviceList::Name, 1) = u"A1"_s;
             Zdanie->ApsDevices.cell(TDeviceList::Mtbf, 1) = u"1000"_s;
             UiReady = false;
             form.RadioGroup7->setItemIndex(5);
             UiReady = true;
         },
         u"Список приборов АПС, строка 1, столбец «Вероятность безотказной работы»\n"
         u"Не задана вероятность безотказной работы прибора: её рассчитывает по наработке на "
         u"отказ кнопка «Расчитать вероятность для приборов»"_s,
         form.RadioGroup7->button(5), -1, -1},
        {"no device with a probability",
         [this] {
             Zdanie->SoueDevices.Count = 0;
             UiReady = false;
             form.RadioGroup6->setItemIndex(4);
             UiReady = true;
         },
         u"Поле «Вероятность эффективного срабатывания СОУЭ»\nВ списке приборов СОУЭ нет ни "
         u"одного прибора с вероятностью безотказной работы"_s,
         form.RadioGroup6->button(4), -1, -1},
        {"exit probability above 1", [this] { addPoint(u"5"_s, u"1"_s, u"2,5"_s, u"2"_s); },
         u"Строка «Расчетная точка 1», столбец «Вероятность выхода через аварийные или иные "
         u"выходы»\nЗначение должно лежать в пределах от 0 до 1: 5"_s,
         form.StringGrid1, 1, 1},
        {"negative time",
         [this] {
             addPoint(u"0,03"_s, u"1"_s, u"2,5"_s, u"2"_s);
             form.StringGrid1->setCells(4, 1, u"-1"_s); // pasted, or from a file
         },
         u"Строка «Расчетная точка 1», столбец «Время начала эвакуации, мин.»\n"
         u"Значение не может быть отрицательным: -1"_s,
         form.StringGrid1, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from Новый with valid hours and days and the first frequency method,
        // then breaks one input.
        form.TBNew->trigger();
        form.LabeledEdit9->setText(u"8"_s);
        form.LabeledEdit8->setText(u"247"_s);
        form.RadioGroup1->setItemIndex(0);
        c.setUp();
        form.activateWindow(); // the design-point dialog took the activation with it
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // SpeedButton3 gets a strong focus policy so it can hold the focus; a case with no widget
        // to focus expects the focus to stay there.
        QWidget* outside = form.SpeedButton3;
        outside->setFocusPolicy(Qt::StrongFocus);
        outside->setFocus();
        desktop.errors.clear();
        EXPECT_TRUE(calculate().empty());
        // Exactly one error box is expected, its message being the place, a line break, then the
        // reason.
        EXPECT_EQ(desktop.errors, QStringList{u"Ovrelta: Производственные объекты|"_s + c.error});
        EXPECT_EQ(QApplication::focusWidget(), c.focus ? c.focus : outside);
        // For a grid the bad cell also becomes current: value(4) of the area table is model row 3,
        // column 1.
        if (auto* grid = qobject_cast<QTableWidget*>(c.focus)) {
            EXPECT_EQ(grid->currentRow(), c.row);
            EXPECT_EQ(grid->currentColumn(), c.col);
        }
    }
}

// A negative area from a file: left out of the table's sum it lowered Q and the risk unseen, and
// the single area failed in English. Both are refused where they stand; an empty or zero row
// still counts for nothing.
TEST_F(CalculationWindow, NegativeAreasFromAFileAreRefusedAtTheirPlace)
{
    const struct {
        const char* name;
        // In these cases method 0 reads the area table and method 1 the single area field.
        int method;
        QStringList areas;
        QString single;
        QString error; // empty: the calculation goes through
        QWidget* focus;
    } cases[] = {
        {"area table",
         0,
         {u"1000"_s, QString(), u"0"_s, u"-500"_s},
         u"1000"_s,
         u"Строка «Инструментально-механические цеха», столбец «Площадь, кв. м.»\n"
         u"Значение не может быть отрицательным: -500"_s,
         form.ValueListEditor1},
        {"area table, separator as typed",
         0,
         {u"-12.5"_s},
         u"1000"_s,
         u"Строка «Электростанции», столбец «Площадь, кв. м.»\n"
         u"Значение не может быть отрицательным: -12.5"_s,
         form.ValueListEditor1},
        {"single area",
         1,
         {u"-500"_s},
         u"-500"_s,
         u"Поле «Площадь здания(помещения), кв. м.»\n"
         u"Значение не может быть отрицательным: -500"_s,
         form.LabeledEdit2->edit()},
        {"empty and zero rows", 0, {u"1000"_s, QString(), u"0"_s}, u"-500"_s, QString(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectParameters object;
        object.hoursPerDay = u"8"_s;
        object.daysPerYear = u"247"_s;
        object.frequencyMethod = c.method;
        object.areas = c.areas;
        object.singleArea = c.single;
        object.designPoints = {{u"1"_s, u"0,03"_s, u"1"_s, u"2"_s, u"1"_s, QString()}};
        // The parameters are written to a file and loaded through TBLoad, as a user opening that
        // file would.
        writeParametersFile(temp.filePath(u"areas.rri"_s), object);
        form.TBNew->trigger();
        runWithFileName(form.TBLoad, temp.filePath(u"areas.rri"_s));
        form.activateWindow(); // the file dialog took the activation with it
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        desktop.errors.clear();
        const Rows results = calculate([](TCalcReport*) {});
        if (c.error.isEmpty()) {
            EXPECT_TRUE(desktop.errors.isEmpty()) << desktop.errors.join(u'\n').toStdString();
            ASSERT_FALSE(results.empty());
            // The empty and zero rows add nothing and the -500 single area is not read under
            // method 0, so Q stays 0.022, as for 1000 alone.
            EXPECT_NEAR(static_cast<double>(Zdanie->FireFreq), 0.022, 1e-15);
            continue;
        }
        // A refused area opens no results dialog, shows one error box and puts the focus on the
        // field or table holding it.
        EXPECT_TRUE(results.empty()) << "the results dialog opened";
        EXPECT_EQ(desktop.errors, QStringList{u"Ovrelta: Производственные объекты|"_s + c.error});
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
    }
}

// The ways an engineer leaves a computed system without probabilities: each is refused at
// "Рассчитать", where before it counted as a perfect system (R = 0).
TEST_F(CalculationWindow, AComputedSystemWithoutProbabilitiesIsRefused)
{
    const QString rowOne = u"Список приборов АПС, строка 1, столбец «Вероятность безотказной "
                           u"работы»\nНе задана вероятность безотказной работы прибора: её "
                           u"рассчитывает по наработке на отказ кнопка «Расчитать вероятность для "
                           u"приборов»"_s;
    const QString noneAtAll = u"Поле «Вероятность эффективного срабатывания установки АПС»\nВ "
                              u"списке приборов АПС нет ни одного прибора с вероятностью "
                              u"безотказной работы"_s;
    const struct {
        const char* name;
        std::function<void(TEffectCalcForm*)> inDialog;
        QString error;
    } cases[] = {
        {"cancelled", [](TEffectCalcForm* d) { d->CancelBtn->click(); }, noneAtAll},
        {"count 0",
         [](TEffectCalcForm* d) {
             d->Edit1->setText(u"0"_s);
             d->OKBtn->click();
         },
         noneAtAll},
        {"MTBFs without the probability button",
         [](TEffectCalcForm* d) {
             // MTBFs alone leave the probability column empty, which is refused at row 1.
             typeTwoMtbfs(d);
             d->OKBtn->click();
         },
         rowOne},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.TBNew->trigger();
        form.LabeledEdit9->setText(u"8"_s);
        form.LabeledEdit8->setText(u"247"_s);
        form.ValueListEditor1->setValue(1, u"1000"_s);
        addPoint(u"0,03"_s, u"1"_s, u"2"_s, u"1"_s);
        // With UiReady set, choosing item 5 by setItemIndex opens the device list, so the handler
        // is registered first.
        whenModal("the device list",
                  [&](QDialog* dialog) { c.inDialog(qobject_cast<TEffectCalcForm*>(dialog)); });
        form.RadioGroup7->setItemIndex(5);
        desktop.errors.clear();
        EXPECT_TRUE(calculate().empty()) << "the results dialog opened";
        EXPECT_EQ(desktop.errors, QStringList{u"Ovrelta: Производственные объекты|"_s + c.error});
    }
}

// After the refusal the focus stands on the compute item, which is still chosen: a click or Space
// there opens the list again as it was left, and the probability button mends it. Choices made by
// the program still open nothing.
TEST_F(CalculationWindow, TheRefusedComputeItemReopensItsListOnClickOrSpace)
{
    form.LabeledEdit9->setText(u"8"_s);
    form.LabeledEdit8->setText(u"247"_s);
    form.ValueListEditor1->setValue(1, u"1000"_s);
    addPoint(u"0,03"_s, u"1"_s, u"2"_s, u"1"_s);
    whenModal("the device list", [](QDialog* dialog) {
        auto* d = qobject_cast<TEffectCalcForm*>(dialog);
        // The dialog's mode 1 and the two MTBFs are stored without probabilities, which makes the
        // calculation fail.
        d->RadioGroup1->setItemIndex(1);
        typeTwoMtbfs(d);
        d->OKBtn->click();
    });
    form.RadioGroup7->setItemIndex(5);
    form.activateWindow(); // the dialogs took the activation with them
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(calculate().empty()) << "the results dialog opened";
    QRadioButton* compute = form.RadioGroup7->button(5);
    // The refusal puts the focus on the compute item of the failing system.
    ASSERT_EQ(QApplication::focusWidget(), compute);

    // Rows, count and mode as they were stored, in the dialog's grid and in the record alike.
    const auto expectAsLeft = [](TEffectCalcForm* d) {
        EXPECT_EQ(d->RadioGroup1->itemIndex(), 1);
        EXPECT_EQ(d->Edit1->text(), u"2"_s);
        EXPECT_EQ(d->StringGrid1->rowCount(), 3);
        const QStringList rows[] = {{u"A1"_s, u"1000"_s, QString()},
                                    {u"A2"_s, u"2000"_s, QString()}};
        for (int row = 1; row <= 2; ++row)
            for (int col = 0; col < 3; ++col)
                EXPECT_EQ(d->StringGrid1->cells(col, row), rows[row - 1].at(col))
                    << col << ", " << row;
    };
    // Counts how often the list opens from the already chosen item.
    int opened = 0;
    whenModal("the device list on a click", [&](QDialog* dialog) {
        ++opened;
        expectAsLeft(qobject_cast<TEffectCalcForm*>(dialog));
        dialog->reject();
    });
    // Clicking the item that is already chosen emits chosenItemClicked, which reopens the list
    // showing what was stored.
    QTest::mouseClick(compute, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    whenModal("the device list on Space", [&](QDialog* dialog) {
        ++opened;
        auto* d = qobject_cast<TEffectCalcForm*>(dialog);
        expectAsLeft(d);
        // The probability button fills the probabilities from the MTBFs before OK stores them.
        d->SpeedButton1->click();
        d->OKBtn->click();
    });
    QTest::keyClick(compute, Qt::Key_Space);
    EXPECT_EQ(opened, 2);
    // Mode 1 is kept and row 2 now holds a computed probability, so the next calculation goes
    // through.
    EXPECT_EQ(Zdanie->ApsDevices.Mode, 1);
    EXPECT_EQ(Zdanie->ApsDevices.cell(TDeviceList::Probability, 2).text(), u"0.60653066"_s);
    desktop.errors.clear();
    EXPECT_FALSE(calculate().empty());
    EXPECT_TRUE(desktop.errors.isEmpty()) << desktop.errors.join(u'\n').toStdString();

    // Nothing opens a list here: were one to open, its exec() would wait for a user who is not
    // there, so any modal dialog is counted and closed.
    int unexpected = 0;
    // A zero-interval timer fires on every pass of the event loop, including inside any exec(), so
    // a dialog opened unexpectedly is counted and closed.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &closer, [&unexpected] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++unexpected;
            dialog->reject();
        }
    });
    closer.start(0);
    // Setting the index the item already has emits no signal, so nothing opens.
    form.RadioGroup7->setItemIndex(5);                              // the program chooses it again
    // Clicking or pressing Space on the chosen item of another group emits chosenItemClicked
    // there, which must open nothing.
    QTest::mouseClick(form.RadioGroup6->button(0), Qt::LeftButton); // another chosen item
    QTest::keyClick(form.RadioGroup6->button(0), Qt::Key_Space);
    form.TBNew->trigger(); // back to item 0 of every group
    EXPECT_EQ(form.RadioGroup7->itemIndex(), 0);
    EXPECT_EQ(unexpected, 0);
}

// A point marked "*" starts at 0,5 min. The dialog is refilled as it closes from the design point
// of the last calculation or file, whose start time may be another; its box, already ticked, does
// not toggle, and the fixed time must stand all the same.
TEST_F(CalculationWindow, AFireRoomPointAlwaysGetsTheFixedStartTime)
{
    form.TBNew->trigger();
    form.LabeledEdit9->setText(u"8"_s);
    form.LabeledEdit8->setText(u"250"_s);
    form.RadioGroup1->setItemIndex(2);
    // The first point is unmarked, with a start time of 1.
    addPoint(u"0,03"_s, u"2"_s, u"10"_s, u"1"_s);
    whenModal("the design point dialog, the box ticked", [](QDialog* dialog) {
        auto* form6 = qobject_cast<TForm6*>(dialog);
        form6->Edit1->setText(u"0,03"_s);
        form6->Edit2->setText(u"2"_s);
        form6->Edit3->setText(u"10"_s);
        // Ticking the box fixes the start at 0,5, so Edit4 is left unset.
        QTest::mouseClick(form6->CheckBox1, Qt::LeftButton);
        form6->BitBtn1->click();
    });
    form.SpeedButton3->click();
    ASSERT_FALSE(calculate([](TCalcReport*) {}).empty());
    ASSERT_EQ(Zdanie->StartEvacTime, 1.0L); // the unmarked point is the design point
    ASSERT_TRUE(Zdanie->FireRoomMark);

    // Opens the dialog as refilled from the last design point, ticks the box only if it is not
    // ticked already, and cancels with Escape, so no row is added.
    auto tickAndEscape = [this](const char* awaited) {
        whenModal(awaited, [](QDialog* dialog) {
            auto* form6 = qobject_cast<TForm6*>(dialog);
            if (!form6->CheckBox1->isChecked())
                QTest::mouseClick(form6->CheckBox1, Qt::LeftButton);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        form.SpeedButton3->click();
    };
    // Opens the dialog again, checks that the ticked box still shows 0,5 with the time field and
    // its button disabled, then adds the point; the new row must carry 0,5 and the "*" mark.
    auto addAsShown = [this](int row) {
        whenModal("the design point dialog, opened again", [](QDialog* dialog) {
            auto* form6 = qobject_cast<TForm6*>(dialog);
            EXPECT_TRUE(form6->CheckBox1->isChecked());
            EXPECT_EQ(form6->Edit4->text(), u"0,5"_s);
            EXPECT_FALSE(form6->Edit4->isEnabled());
            EXPECT_FALSE(form6->SpeedButton2->isEnabled());
            form6->BitBtn1->click();
        });
        form.SpeedButton3->click();
        ASSERT_EQ(form.StringGrid1->rowCount(), row + 1);
        const QStringList written = {u"Расчетная точка "_s + QString::number(row), u"0.03"_s,
                                     u"2"_s, u"10"_s, u"0,5"_s, u"*"_s};
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(form.StringGrid1->cells(col, row), written[col]) << "column " << col;
    };
    tickAndEscape("the design point dialog after the calculation");
    // Two earlier points plus the header put the new point at row 3.
    addAsShown(3);

    ObjectParameters object;
    object.hoursPerDay = u"8"_s;
    object.daysPerYear = u"250"_s;
    object.frequencyMethod = 2;
    // The file holds one marked point whose start time in the grid is 2, not 0,5.
    object.designPoints = {{u"Расчетная точка 1"_s, u"0,03"_s, u"2"_s, u"10"_s, u"2"_s, u"*"_s}};
    object.ExitProb = 0.03L;
    object.EvacTime = 2.0L;
    object.BlockTime = 10.0L;
    object.StartEvacTime = 2.0L; // a start time typed into the grid by hand
    object.FireRoomMark = true;
    writeParametersFile(temp.filePath(u"fire_room.rri"_s), object);
    runWithFileName(form.TBLoad, temp.filePath(u"fire_room.rri"_s));
    form.activateWindow(); // the file dialog took the activation with it
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    tickAndEscape("the design point dialog after the file");
    // After the file there is one point plus the header, so the new point lands at row 2 and must
    // still get 0,5.
    addAsShown(2);
    EXPECT_TRUE(desktop.errors.isEmpty()) << desktop.errors.join(u'\n').toStdString();
}
