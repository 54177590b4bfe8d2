/*
 * Turns the item chosen for each fire-protection system into its effectiveness D_k, and combines
 * the four values into one. ItemEffectiveness returns a fixed item's stored value. For the compute
 * item it first validates the device list with checkDevices, then takes SystemReliability of the
 * probability column. Each validation failure is raised inside atPlace, so it names the list's row
 * and column, or the system's group in the main window. CombinedEffectiveness reads a negative D_k
 * as 0, so that system drops out of the product.
 */
#include "industrial/protection_effect.h"

#include "common/errors.h"
#include "common/number_parse.h"
#include "industrial/control_places.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace
{

// A negative D_k marks a system that is not considered; mapping it to 0 makes its factor (1 − 0)
// leave the product unchanged.
long double considered(long double effectiveness)
{
    return effectiveness >= 0.0L ? effectiveness : 0.0L;
}

// Checks the rows 1 to Count that the calculation reads: a device the engineer listed has a
// probability within 0..1, and at least one device has one.
void checkDevices(const ProtectionGroup& group, const TDeviceList& devices)
{
    // Rows are numbered from 1. Capping at MaxDevices keeps a Count above the table's size from
    // reading past it.
    const int rows = std::min<int>(devices.Count, TDeviceList::MaxDevices);
    bool anyProbability = false;
    for (int row = 1; row <= rows; ++row) {
        const QString& text = devices.cell(TDeviceList::Probability, row);
        atPlace(DeviceListPlace(group, TDeviceList::Probability, row), [&] {
            if (text.isEmpty()) {
                // A row with neither a name nor an MTBF counts as empty and is skipped. Only a row
                // that has something but lacks a probability is refused.
                if (!devices.cell(TDeviceList::Name, row).isEmpty() ||
                    !devices.cell(TDeviceList::Mtbf, row).isEmpty())
                    throw EDeviceList(u"Не задана вероятность безотказной работы прибора: её "
                                      u"рассчитывает по наработке на отказ кнопка «Расчитать "
                                      u"вероятность для приборов»"_s);
                return;
            }
            const long double p = str2r(text);
            // The negated test also refuses NaN, since every comparison with NaN is false.
            if (!(p >= 0.0L && p <= 1.0L))
                throw EOutOfRange(0, 1, text);
            anyProbability = true;
        });
    }
    // This is reached when every row within Count was empty, including when Count is 0.
    if (!anyProbability)
        atPlace(form1Field(group.component.toString()), [&] {
            throw EDeviceList(u"В списке приборов "_s + group.name.toString() +
                              u" нет ни одного прибора с вероятностью безотказной работы"_s);
        });
}

} // namespace

ErrorPlace DeviceListPlace(const ProtectionGroup& group, int column, int row)
{
    return form1Field(group.component.toString())
        .describedAs(u"Список приборов "_s + group.name.toString() + u", строка "_s +
                     QString::number(row) + u", столбец «"_s +
                     TDeviceList::Captions.at(column).toString() + u'»');
}

long double SystemReliability(const TDeviceList& devices, std::uint8_t count, std::uint8_t mode)
{
    // A mode above 1 returns 1 without reading any row.
    if (mode > 1)
        return 1.0L;
    long double r = 1.0L;
    const int rows = std::min<int>(count, TDeviceList::MaxDevices);
    for (int row = 1; row <= rows; ++row) {
        const QString& text = devices.cell(TDeviceList::Probability, row);
        if (text.isEmpty())
            continue;
        const long double p = str2r(text);
        // Example with P = 0.9 and 0.8: series gives r = 0.72. Parallel gives r = 0.1·0.2 = 0.02,
        // so the result is 0.98.
        r = mode == 0 ? p * r : (1.0L - p) * r;
    }
    return mode == 0 ? r : 1.0L - r;
}

long double ItemEffectiveness(ProtectionSystem system, int item, const TDeviceList& devices)
{
    const ProtectionGroup& group = protectionGroup(system);
    // The compute item is tested first. Because it is the last item, the range check below only
    // has to refuse indexes past it.
    if (item == group.computeItem) {
        checkDevices(group, devices);
        return SystemReliability(devices, devices.Count, devices.Mode);
    }
    if (item < 0 || item > group.computeItem)
        throw std::out_of_range("ItemEffectiveness: no such item");
    return group.items[item].value;
}

bool CountsAsComputed(ProtectionSystem system, long double effectiveness)
{
    const ProtectionGroup& group = protectionGroup(system);
    const ProtectionItem* fixed = group.items;
    // Only items before computeItem are compared. A computed 0.8 in the АПС group equals a fixed
    // item, so it reads as not computed.
    return effectiveness > 0.0L &&
           std::none_of(fixed, fixed + group.computeItem,
                        [&](const ProtectionItem& item) { return item.value == effectiveness; });
}

long double CombinedEffectiveness(long double aupt, long double aps, long double soue,
                                  long double spdz)
{
    // Example: aupt 0.9, aps 0.8, soue −1, spdz 0 gives 1 − 0.1·0.2·1·1 = 0.98.
    return 1.0L - (1.0L - considered(aupt)) * (1.0L - considered(aps)) * (1.0L - considered(soue)) *
                      (1.0L - considered(spdz));
}
