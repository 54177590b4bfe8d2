/*
 * Tests how device lists give a reliability and how the four protection systems, АПС, СОУЭ, АУПТ
 * and СПДЗ, give their effectiveness. The devices helper fills a TDeviceList that
 * SystemReliability reads in series or in parallel. ItemEffectiveness maps a chosen item to a
 * fixed value or, for a group's computing item, to the list's reliability. CombinedEffectiveness
 * then joins the four values into D, and refusals come as AppError, checked for both their message
 * and the control they point at.
 */
#include "industrial/protection_effect.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Sets Count to the number of texts and puts text i into the Probability cell of row i + 1, the
// rows being 1-based.
TDeviceList devices(const QStringList& probabilities, std::uint8_t mode)
{
    TDeviceList list;
    list.Count = static_cast<std::uint8_t>(probabilities.size());
    list.Mode = mode;
    for (int row = 1; row <= probabilities.size(); ++row)
        list.cell(TDeviceList::Probability, row) = probabilities.at(row - 1);
    return list;
}
} // namespace

TEST(ProtectionEffect, SystemReliability)
{
    struct Case {
        QStringList probabilities;
        std::uint8_t mode;
        long double expected;
    };
    // Mode 0 multiplies (0.9 × 0.95 = 0.855), and mode 1 takes one minus the product of failures
    // (1 − 0.1 × 0.05 = 0.995). An empty cell is skipped, so 0.9 and 0.5 give 0.45 and 0.95. An
    // empty list gives 1 in series and 0 in parallel, and mode 2 gives 1 for the single 0.9.
    const std::vector<Case> cases = {
        {{u"0.9"_s, u"0.95"_s}, 0, 0.855L},
        {{u"0,9"_s, u"0,95"_s}, 1, 0.995L},
        {{u"0.9"_s, QString(), u"0.5"_s}, 0, 0.45L},
        {{u"0.9"_s, QString(), u"0.5"_s}, 1, 0.95L},
        {{}, 0, 1.0L},
        {{}, 1, 0.0L},
        {{u"0.9"_s}, 2, 1.0L},
        {{u"1.5"_s, u"2"_s}, 0, 3.0L}, // nothing clamps
    };
    // Each case runs under both separators, so "0,9" and "0.9" must read the same whichever one is
    // set.
    for (const QChar separator : {QChar(u','), QChar(u'.')}) {
        ScopedDecimalSeparator scoped(separator);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.probabilities.join(u'|').toStdString() + " mode " +
                         std::to_string(c.mode));
            const TDeviceList list = devices(c.probabilities, c.mode);
            EXPECT_NEAR(static_cast<double>(SystemReliability(list, list.Count, list.Mode)),
                        static_cast<double>(c.expected), 1e-15);
        }
    }
    // Rows past Count are not read.
    TDeviceList list = devices({u"0.5"_s, u"abc"_s}, 0);
    // The count passed is 1, not list.Count of 2, so the result is row 1 alone and "abc" is never
    // parsed.
    EXPECT_EQ(SystemReliability(list, 1, 0), 0.5L);
}

TEST(ProtectionEffect, ItemsAndTheirCombination)
{
    // An empty list suffices for the items that take a fixed value.
    const TDeviceList none;
    const TDeviceList twoInSeries = devices({u"0.9"_s, u"0.95"_s}, 0);
    // АПС item 0, СОУЭ not considered, АУПТ item 1, СПДЗ zero: D = 0.96.
    const long double aps = ItemEffectiveness(ProtectionSystem::Aps, 0, none);
    const long double soue = ItemEffectiveness(ProtectionSystem::Soue, 3, none);
    const long double aupt = ItemEffectiveness(ProtectionSystem::Aupt, 1, none);
    const long double spdz = ItemEffectiveness(ProtectionSystem::Spdz, 3, none);
    EXPECT_EQ(aps, 0.6L);
    EXPECT_EQ(soue, EffNotConsidered);
    EXPECT_EQ(aupt, 0.9L);
    EXPECT_EQ(spdz, 0.0L);
    // D = 1 − (1 − 0.9)(1 − 0.6) = 0.96, because the not-considered СОУЭ and the zero СПДЗ each
    // contribute a factor of 1.
    EXPECT_NEAR(static_cast<double>(CombinedEffectiveness(aupt, aps, soue, spdz)), 0.96, 1e-15);

    // Not considered weighs as 0, whatever negative value marks it.
    EXPECT_EQ(CombinedEffectiveness(-1.0L, -1.0L, -1.0L, -1.0L), 0.0L);
    // −0.5 for АПС counts like the −1 marker, so with three zeros the product of failures is 1 and
    // D is 0.
    EXPECT_EQ(CombinedEffectiveness(0.0L, -0.5L, 0.0L, 0.0L), 0.0L);

    // The last item of each group computes from the devices.
    EXPECT_EQ(ItemEffectiveness(ProtectionSystem::Aupt, 6, twoInSeries), 0.9L * 0.95L);
    EXPECT_EQ(ItemEffectiveness(ProtectionSystem::Soue, 4, twoInSeries), 0.9L * 0.95L);
}

// A computed system's list must say how reliable each listed device is: a device without its
// probability, a list without any, or a probability outside 0..1 would pass for a perfect system
// or give a risk below 0.
TEST(ProtectionEffect, ComputedListsThatGiveNoEffectivenessAreRefused)
{
    // The comma is set as separator, yet texts with a dot such as "-0.1" still parse and are
    // quoted back as typed.
    ScopedDecimalSeparator comma(u',');
    struct Row {
        QString name, mtbf, probability;
    };
    struct Case {
        const char* what;
        ProtectionSystem system;
        std::uint8_t count;
        std::uint8_t mode;
        std::vector<Row> rows;
        QString error; // empty: the list gives `value`
        long double value = 0.0L;
    };
    // Builds the place prefix of a refusal: the list's name, the 1-based row and the probability
    // column, ended by a newline before the message.
    const auto rowPlace = [](const QString& list, int row) {
        return u"Список приборов "_s + list + u", строка "_s + QString::number(row) +
               u", столбец «Вероятность безотказной работы»\n"_s;
    };
    const QString missing = u"Не задана вероятность безотказной работы прибора: её рассчитывает "
                            u"по наработке на отказ кнопка «Расчитать вероятность для приборов»"_s;
    const QString range = u"Значение должно лежать в пределах от 0 до 1"_s;
    const auto none = [](const QString& list) {
        return u"В списке приборов "_s + list +
               u" нет ни одного прибора с вероятностью безотказной работы"_s;
    };
    // A row with no name, MTBF or probability is skipped, while a name or an MTBF alone makes a
    // device lacking its probability. The first bad row within the count is reported, and a range
    // error quotes the text as typed. The bounds 1 and 0 pass and give 1 × 0 = 0 in series.
    const Case cases[] = {
        {"no devices in series", ProtectionSystem::Aps, 0, 0, {}, none(u"АПС"_s)},
        {"no devices in parallel", ProtectionSystem::Soue, 0, 1, {}, none(u"СОУЭ"_s)},
        {"only empty rows", ProtectionSystem::Aupt, 2, 0, {{}, {}}, none(u"АУПТ"_s)},
        {"MTBFs without probabilities",
         ProtectionSystem::Aps,
         2,
         0,
         {{u"A1"_s, u"1000"_s, {}}, {u"A2"_s, u"2000"_s, {}}},
         rowPlace(u"АПС"_s, 1) + missing},
        {"a name alone",
         ProtectionSystem::Spdz,
         2,
         1,
         {{{}, {}, u"0,9"_s}, {u"Д2"_s, {}, {}}},
         rowPlace(u"СПДЗ"_s, 2) + missing},
        {"an MTBF alone",
         ProtectionSystem::Soue,
         1,
         0,
         {{{}, u"1000"_s, {}}},
         rowPlace(u"СОУЭ"_s, 1) + missing},
        {"5 meant as 0,5",
         ProtectionSystem::Aps,
         2,
         0,
         {{{}, {}, u"0,9"_s}, {{}, {}, u"5"_s}},
         rowPlace(u"АПС"_s, 2) + range + u": 5"_s},
        {"below 0 in parallel",
         ProtectionSystem::Aupt,
         1,
         1,
         {{{}, {}, u"-0.1"_s}},
         rowPlace(u"АУПТ"_s, 1) + range + u": -0.1"_s},
        {"no number",
         ProtectionSystem::Aps,
         1,
         0,
         {{{}, {}, u"0,9,5"_s}},
         rowPlace(u"АПС"_s, 1) + u"'0,9,5' is not a valid floating point value"_s},
        {"empty rows among filled ones in series",
         ProtectionSystem::Aps,
         3,
         0,
         {{u"A1"_s, {}, u"0.9"_s}, {}, {{}, u"10"_s, u"0,5"_s}},
         {},
         0.45L},
        {"empty rows among filled ones in parallel",
         ProtectionSystem::Soue,
         3,
         1,
         {{{}, {}, u"0.9"_s}, {}, {{}, {}, u"0,5"_s}},
         {},
         0.95L},
        {"the bounds",
         ProtectionSystem::Spdz,
         2,
         0,
         {{{}, {}, u"1"_s}, {{}, {}, u"0"_s}},
         {},
         0.0L},
        {"rows past the count are not read",
         ProtectionSystem::Aps,
         1,
         0,
         {{{}, {}, u"0,8"_s}, {u"A2"_s, u"-1"_s, u"7"_s}},
         {},
         0.8L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDeviceList list;
        list.Count = c.count;
        list.Mode = c.mode;
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            list.cell(TDeviceList::Name, row) = c.rows[r].name;
            list.cell(TDeviceList::Mtbf, row) = c.rows[r].mtbf;
            list.cell(TDeviceList::Probability, row) = c.rows[r].probability;
        }
        // The group gives both the item that computes from the list and the component whose name a
        // refusal must carry.
        const ProtectionGroup& group = protectionGroup(c.system);
        // A case expecting success fails through the message comparison if a refusal comes, and
        // one expecting a refusal fails through EXPECT_TRUE if a value comes.
        try {
            const long double value = ItemEffectiveness(c.system, group.computeItem, list);
            EXPECT_TRUE(c.error.isEmpty()) << "no failure";
            EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.value), 1e-15);
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), c.error);
            // The focus goes to the system's group, where the engineer opens the list again.
            EXPECT_EQ(error.place().control, group.component.toString());
        }
    }
}

// СПДЗ weighs in too: every factor of the product, with no system at 0.
TEST(ProtectionEffect, CombinedEffectivenessOfFourSystems)
{
    // 1 − 0.1 × 0.2 × 0.5 × 0.4 = 0.996. With СПДЗ not considered its factor leaves the product,
    // giving 1 − 0.01 = 0.99.
    EXPECT_NEAR(static_cast<double>(CombinedEffectiveness(0.9L, 0.8L, 0.5L, 0.6L)),
                1.0 - 0.1 * 0.2 * 0.5 * 0.4, 1e-15);
    EXPECT_NEAR(static_cast<double>(CombinedEffectiveness(0.9L, 0.8L, 0.5L, EffNotConsidered)),
                1.0 - 0.1 * 0.2 * 0.5, 1e-15);
}
