/*
 * Tests the risk calculation end to end: the probability of evacuation by a route, the walk that
 * picks one design point, CalculateRisk filling a TZdanie from typed WindowInputs step by step,
 * and ResultRows turning the record into labelled texts. Texts are parsed under a scoped decimal
 * separator. A refusal arrives as AppError, whose message and place the tests compare. Several
 * tests preset fields to a sentinel so that after a failure they can tell which steps had already
 * written.
 */
#include "common/errors.h"
#include "industrial/evacuation.h"
#include "industrial/results_list.h"
#include "industrial/risk_calculation.h"
#include "support/test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace
{

// Every row carries the same label in its first column, and the mark defaults to empty, which
// leaves the row unmarked.
DesignPointRow point(const QString& exit, const QString& evac, const QString& block,
                     const QString& start, const QString& mark = QString())
{
    return {u"Расчетная точка"_s, exit, evac, block, start, mark};
}

// The example of the evacuation and risk calculation: production buildings, АПС 0.6, СОУЭ 0.8,
// АУПТ not considered, СПДЗ 0, one design point with P_э.п = 0.5.
WindowInputs exampleInputs()
{
    WindowInputs inputs;
    inputs.hoursPerDay = u"8"_s;
    inputs.daysPerYear = u"247"_s;
    inputs.freqMethod = 2;
    inputs.objectKind = 0;
    // Nine area texts, all zero; the record later holds them joined, each followed by ';'.
    inputs.areaTexts = QStringList(9, u"0"_s);
    inputs.systemItems = {0, 0, 5, 3}; // АПС, СОУЭ, АУПТ, СПДЗ
    inputs.designPoints = {point(u"0,03"_s, u"1"_s, u"2,5"_s, u"2"_s)};
    return inputs;
}

// Returns the message of an AppError thrown by the command, or an empty string when it completes;
// other exceptions pass through.
QString failureOf(const std::function<void()>& command)
{
    try {
        command();
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

void expectNear(long double actual, double expected)
{
    EXPECT_NEAR(static_cast<double>(actual), expected, 1e-12);
}

} // namespace

TEST(Evacuation, RouteProbabilityCases)
{
    struct Case {
        long double evac, block, start, expected;
    };
    // t_бл = 2.5: L = 2.
    const std::vector<Case> cases = {
        {1.0L, 2.5L, 2.0L, 0.5L},       {1.0L, 2.5L, 1.0L, 0.999L},  {2.0L, 2.5L, 1.0L, 0.001L},
        {3.0L, 2.5L, 1.0L, 0.001L},     {1.0L, 2.5L, 0.0L, 0.999L},  {2.0L, 2.5L, 0.0L, 0.001L},
        {1.0L, 2.5L, -4.0L, 0.999L},    {2.0L, 2.5L, -4.0L, 0.001L}, {0.0L, 0.0L, 0.0L, 0.001L},
        {1.9995L, 2.5L, 1.0L, 0.0005L}, // just below L: the formula, below 0.001
    };
    // Between the bounds the expected values fit (L − evac) / start: (2 − 1) / 2 = 0.5, and (2 −
    // 1.9995) / 1 = 0.0005, which is not raised to 0.001. When evac + start stays within L the
    // result is 0.999 (1 + 1 = 2, or 1 + 0), while evac reaching L gives 0.001 whatever the start.
    // With t_бл = 0, even evac 0 gives 0.001.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.evac)) + " " +
                     std::to_string(static_cast<double>(c.start)));
        expectNear(RouteEvacProbability(c.evac, c.block, c.start), static_cast<double>(c.expected));
    }
}

TEST(Evacuation, WalkFindsTheFirstLowestRow)
{
    ScopedDecimalSeparator comma(u',');
    struct Case {
        const char* name;
        std::vector<DesignPointRow> rows;
        long double route, exit, evac;
        bool fireRoom;
    };
    const std::vector<Case> cases = {
        {"no rows", {}, 1.0L, 9.0L, 9.0L, false},
        {"empty row", {point({}, {}, {}, {})}, 0.001L, 0.0L, 0.0L, false},
        {"tie keeps the earlier row",
         {point(u"0.1"_s, u"2"_s, u"2.5"_s, u"1"_s),
          point(u"0.2"_s, u"3"_s, u"2.5"_s, u"1"_s, u"*"_s)},
         0.001L,
         0.1L,
         2.0L,
         true},
        {"formula below 0.001 wins",
         {point(u"0.1"_s, u"5"_s, u"1"_s, u"0"_s), point(u"0,3"_s, u"1,9995"_s, u"2,5"_s, u"1"_s)},
         0.0005L,
         0.3L,
         1.9995L,
         false},
        {"only an exact star marks",
         {point(u"0"_s, u"1"_s, u"2.5"_s, u"0"_s, u" *"_s)},
         0.999L,
         0.0L,
         1.0L,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZdanie record;
        // ExitProb and EvacTime start at 9 and the mark at true. The "no rows" case therefore
        // shows the walk leaves the first two alone, clears the mark and sets the route
        // probability to 1.
        record.ExitProb = record.EvacTime = 9.0L;
        record.FireRoomMark = true;
        // An empty row reads as zeros, so L is 0 and its route gives 0.001. In a tie at 0.001 the
        // earlier row supplies the exit probability and evacuation time, yet the mark comes from
        // the later row's "*". The formula's 0.0005 beats 0.001, and " *" with a space does not
        // mark.
        WalkDesignPoints(record, c.rows);
        expectNear(record.RouteEvacProb, static_cast<double>(c.route));
        expectNear(record.ExitProb, static_cast<double>(c.exit));
        expectNear(record.EvacTime, static_cast<double>(c.evac));
        EXPECT_EQ(record.FireRoomMark, c.fireRoom);
    }
}

TEST(RiskCalculation, ExampleAndItsResultsList)
{
    ScopedDecimalSeparator comma(u',');
    TZdanie record;
    CalculateRisk(record, exampleInputs());
    expectNear(record.FireFreq, 0.044);
    // D = 1 − (1 − 0.6)(1 − 0.8) = 0.92; the not-considered АУПТ and the zero СПДЗ add factors of
    // 1.
    expectNear(record.EffProtection, 0.92);
    // 1 − (1 − 0.5)(1 − 0.03) = 0.515, from the route probability 0.5 and the exit probability
    // 0.03.
    expectNear(record.EvacProb, 0.515);
    // (1 − 0.515)(1 − 0.92) = 0.485 × 0.08 = 0.0388.
    expectNear(record.HarmProb, 0.0388);
    // 0.044 × 0.0388 = 0.0017072.
    expectNear(record.PotentialRisk, 0.0017072);
    // 8 hours on 247 days out of the 8760 hours of a year, about 0.22557.
    expectNear(record.PresenceProb, 8.0 * 247.0 / 8760.0);
    expectNear(record.IndividualRisk, 0.0017072 * 8.0 * 247.0 / 8760.0);
    EXPECT_EQ(record.EffAupt, -1.0L);
    EXPECT_EQ(record.ExitProb, 0.03L);
    EXPECT_EQ(record.BlockTime, 2.5L);
    EXPECT_EQ(record.HoursPerDay.text(), u"8"_s);

    // Values are rounded to five decimals with a comma and lose trailing zeros ("0,0388", "0,5").
    // АУПТ, not considered, gets no row, and the system rows come last in the order СОУЭ, АПС,
    // СПДЗ.
    const std::vector<std::pair<QString, QString>> expected = {
        {u"Величина индивидуального пожарного риска"_s, u"0,00039"_s},
        {u"Вероятность присутствия в здании человека"_s, u"0,22557"_s},
        {u"Величина потенциального риска"_s, u"0,00171"_s},
        {u"Частота возникновения пожара"_s, u"0,044"_s},
        {u"Условная вероятность поражения человека"_s, u"0,0388"_s},
        {u"Вероятность эффективной работы технических решений противопожарной защиты"_s, u"0,92"_s},
        {u"Вероятность эвакуации людей"_s, u"0,515"_s},
        {u"Вероятность эвакуации людей по эвакуационным путям"_s, u"0,5"_s},
        {u"Вероятность эффективной работы СОУЭ"_s, u"0,8"_s},
        {u"Вероятность эффективной работы АПС"_s, u"0,6"_s},
        {u"Вероятность эффективной работы СПДЗ"_s, u"0"_s},
    };
    EXPECT_EQ(ResultRows(record), expected);

    // All four not considered: D = 0 and no system row; the area table's example as Q.
    WindowInputs inputs = exampleInputs();
    inputs.systemItems = {4, 3, 5, 4};
    inputs.freqMethod = 0;
    inputs.areaTexts[2] = u"500"_s;
    inputs.areaTexts[3] = u"12.5"_s;
    // The same record as above is passed again, which the last part relies on.
    CalculateRisk(record, inputs);
    EXPECT_EQ(record.EffProtection, 0.0L);
    // The texts are kept as typed, "12.5" with its dot, each followed by ';'.
    EXPECT_EQ(record.Areas.text(), u"0;0;500;12.5;0;0;0;0;0;"_s);
    const auto rows = ResultRows(record);
    // Eight rows: the eleven above less the three system rows.
    ASSERT_EQ(rows.size(), 8u);
    // Row 3 is the fire frequency 0.045075, shown rounded as 0,04508.
    EXPECT_EQ(rows[3].second, u"0,04508"_s);

    // No item chosen: the values from before are used again.
    inputs.freqMethod = -1;
    // With no method and no АПС item, FireFreq, Areas and FreqTableMark stay as the run above left
    // them, method 0 having set the mark to 1.
    inputs.systemItems[0] = -1; // АПС
    // EffAps set by hand shows that the kept value enters D: 1 − (1 − 0.5) = 0.5, the other three
    // not considered.
    record.EffAps = 0.5L;
    CalculateRisk(record, inputs);
    expectNear(record.FireFreq, 0.045075);
    EXPECT_EQ(record.Areas.text(), u"0;0;500;12.5;0;0;0;0;0;"_s);
    EXPECT_EQ(record.FreqTableMark, 1.0L);
    EXPECT_EQ(record.EffAps, 0.5L);
    expectNear(record.EffProtection, 0.5);
}

// A failing step keeps the fields of the steps before it and leaves the later ones alone.
TEST(RiskCalculation, FailureEndsTheCalculationAtItsStep)
{
    ScopedDecimalSeparator comma(u',');
    // In the order the calculation writes them.
    const std::vector<long double TZdanie::*> fields = {
        &TZdanie::PresenceProb,  &TZdanie::FireFreq,      &TZdanie::EffAps,
        &TZdanie::EffSoue,       &TZdanie::EffAupt,       &TZdanie::EffSpdz,
        &TZdanie::RouteEvacProb, &TZdanie::EffProtection, &TZdanie::EvacProb,
        &TZdanie::HarmProb,      &TZdanie::PotentialRisk, &TZdanie::IndividualRisk,
    };
    using In = WindowInputs&;
    using Record = TZdanie&;
    // method is the frequency method, and setUp edits the inputs and may also prepare the record.
    struct Case {
        int method;
        std::function<void(In, Record)> setUp;
        QString message;
        size_t stored; // how many of `fields` hold new values
        QString areas; // Areas afterwards
        long double a; // FreqCoefA afterwards
    };
    const QString old = u"old"_s;
    // Hours "abc" fail before anything is written, and "1e3000" in both fields reports the hours'
    // range, the hours being checked first. Method 0 has stored the area texts when "1.2.3" fails,
    // quoted as '1,2.3'. Method 1 has stored the single area text and A = 0.0011 when "-5" or
    // "1000.5" is refused. An unchosen room type or object kind fails after PresenceProb alone.
    const std::vector<Case> cases = {
        {2, [](In in, Record) { in.hoursPerDay = u"abc"_s; },
         u"'abc' is not a valid floating point value"_s, 0, old, 7.0L},
        {2, [](In in, Record) { in.hoursPerDay = in.daysPerYear = u"1e3000"_s; },
         u"Значение должно лежать в пределах от 0 до 24: 1e3000"_s, 0, old, 7.0L},
        {0, [](In in, Record) { in.areaTexts[5] = u"1.2.3"_s; },
         u"'1,2.3' is not a valid floating point value"_s, 1, u"0;0;0;0;0;1.2.3;0;0;0;"_s, 7.0L},
        {1, [](In in, Record) { in.area = u"-5"_s; }, u"Значение не может быть отрицательным: -5"_s,
         1, u"-5"_s, 0.0011L},
        {1, [](In in, Record) { in.area = u"1000.5"_s; },
         u"'1000.5' is not a valid floating point value"_s, 1, u"1000.5"_s, 0.0011L},
        {1, [](In in, Record) { in.roomType = -1; }, u"Не выбран тип помещения"_s, 1, old, 7.0L},
        {2, [](In in, Record) { in.objectKind = -1; }, u"Не выбран тип объекта"_s, 1, old, 7.0L},
        // A probability above 1 is refused before it enters the product.
        {2,
         [](In in, Record record) {
             // СОУЭ item 4 reads SoueDevices, and row 1 fails after PresenceProb, FireFreq and
             // EffAps are written; method 2 has by then set FreqCoefA to 0.
             in.systemItems[1] = 4; // СОУЭ computed
             record.SoueDevices.Count = 3;
             record.SoueDevices.cell(TDeviceList::Probability, 1) = u"1e3000"_s;
             record.SoueDevices.cell(TDeviceList::Probability, 2) = u"1e3000"_s;
             record.SoueDevices.cell(TDeviceList::Probability, 3) = u"0"_s;
         },
         u"Список приборов СОУЭ, строка 1, столбец «Вероятность безотказной работы»\n"
         u"Значение должно лежать в пределах от 0 до 1: 1e3000"_s,
         3, old, 0.0L},
        {2,
         [](In in, Record) { in.designPoints.push_back(point(u"0,1"_s, u"x"_s, {}, {}, u"*"_s)); },
         u"'x' is not a valid floating point value"_s, 7, old, 0.0L},
        {0,
         [](In in, Record) {
             // The area 1e4000 passes the frequency step and stays in Areas, while the only design
             // point's exit probability fails its range; RouteEvacProb still counts as written.
             in.areaTexts[0] = u"1e4000"_s;
             in.designPoints = {point(u"-1e3000"_s, {}, {}, {})};
         },
         u"Значение должно лежать в пределах от 0 до 1: -1e3000"_s, 7, u"1e4000;0;0;0;0;0;0;0;0;"_s,
         0.0L},
        {2, [](In in, Record) { in.designPoints.push_back(point(u"0,1"_s, {}, u"-2,5"_s, {})); },
         u"Значение не может быть отрицательным: -2,5"_s, 7, old, 0.0L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        TZdanie record;
        // A fresh record per case, with every watched field, ExitProb and FreqCoefA at the
        // sentinel 7.
        for (const auto field : fields)
            record.*field = 7.0L;
        record.ExitProb = record.FreqCoefA = 7.0L;
        record.Areas = old;
        WindowInputs inputs = exampleInputs();
        inputs.freqMethod = c.method;
        c.setUp(inputs, record);

        EXPECT_EQ(failureOf([&] { CalculateRisk(record, inputs); }), c.message);
        // HoursPerDay keeps the typed text even when that text is what failed.
        EXPECT_EQ(record.HoursPerDay.text(), inputs.hoursPerDay);
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(record.*fields[i] == 7.0L, i >= c.stored) << "field " << i;
        // Areas and FreqCoefA are checked on their own, as the frequency step may write them
        // before it fails.
        EXPECT_EQ(record.Areas.text(), c.areas);
        EXPECT_EQ(record.FreqCoefA, c.a);
    }
}

TEST(RiskCalculation, FailingDesignPointLeavesTheRowsBefore)
{
    ScopedDecimalSeparator comma(u',');
    TZdanie record;
    record.FireRoomMark = true;
    WindowInputs inputs = exampleInputs();
    // The second row fails on its exit text "abc", after the first row had set the walk's values.
    inputs.designPoints.push_back(point(u"abc"_s, u"0"_s, u"9"_s, u"0"_s, u"*"_s));
    EXPECT_EQ(failureOf([&] { CalculateRisk(record, inputs); }),
              u"'abc' is not a valid floating point value"_s);
    // Route 0.5, exit 0.03 and start 2 are the first row's values, kept.
    EXPECT_EQ(record.RouteEvacProb, 0.5L);
    EXPECT_EQ(record.ExitProb, 0.03L);
    EXPECT_EQ(record.StartEvacTime, 2.0L);
    // The mark, preset true, is cleared, and the failing row's "*" never sets it.
    EXPECT_FALSE(record.FireRoomMark);
}

// q is a share of the year: the hours a day and the days a year are refused outside their range,
// naming their field, and a leap year's 24 hours on 366 days give 1, not more.
TEST(RiskCalculation, PresenceWithinTheYear)
{
    ScopedDecimalSeparator comma(u',');
    struct Case {
        QString hours, days;
        long double q;   // when accepted
        QString control; // the field refused, with its message
        QString message;
    };
    const QString hoursRange = u"Значение должно лежать в пределах от 0 до 24: "_s;
    const QString daysRange = u"Значение должно лежать в пределах от 0 до 366: "_s;
    // 24 × 366 / 8760 exceeds 1 and is held at 1, while 24 × 365 = 8760 gives 1 exactly, and empty
    // hours read as 0. With "8ч" and 400 days the hours are refused first, so the days are never
    // reported.
    const std::vector<Case> cases = {
        {u"24"_s, u"366"_s, 1.0L, {}, {}},
        {u"24"_s, u"365"_s, 1.0L, {}, {}},
        {u"12"_s, u"366"_s, 12.0L * 366.0L / 8760.0L, {}, {}},
        {u"0"_s, u"0"_s, 0.0L, {}, {}},
        {QString(), u"247"_s, 0.0L, {}, {}},
        {u"24,01"_s, u"1"_s, 0.0L, u"LabeledEdit9"_s, hoursRange + u"24,01"_s},
        {u"-0.5"_s, u"1"_s, 0.0L, u"LabeledEdit9"_s, hoursRange + u"-0.5"_s},
        {u"8"_s, u"366.5"_s, 0.0L, u"LabeledEdit8"_s, daysRange + u"366.5"_s},
        {u"8"_s, u"-1"_s, 0.0L, u"LabeledEdit8"_s, daysRange + u"-1"_s},
        {u"8ч"_s, u"400"_s, 0.0L, u"LabeledEdit9"_s, u"'8ч' is not a valid floating point value"_s},
        {u"8"_s, u"1,2.3"_s, 0.0L, u"LabeledEdit8"_s,
         u"'1,2.3' is not a valid floating point value"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.hours + u' ' + c.days).toStdString());
        TZdanie record;
        // Preset so that a refusal can be seen to leave PresenceProb alone.
        record.PresenceProb = record.IndividualRisk = 7.0L;
        WindowInputs inputs = exampleInputs();
        inputs.hoursPerDay = c.hours;
        inputs.daysPerYear = c.days;
        try {
            CalculateRisk(record, inputs);
            EXPECT_TRUE(c.control.isEmpty()) << "accepted";
            EXPECT_NEAR(static_cast<double>(record.PresenceProb), static_cast<double>(c.q), 1e-15);
            // Exact equality: the individual risk is the product of the two stored values.
            EXPECT_EQ(record.IndividualRisk, record.PotentialRisk * record.PresenceProb);
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), c.message);
            // Hours are LabeledEdit9 and days LabeledEdit8, both on Form1.
            EXPECT_EQ(e.place().control, c.control);
            EXPECT_EQ(e.place().window, u"Form1"_s);
            EXPECT_EQ(record.PresenceProb, 7.0L);
        }
    }
}
