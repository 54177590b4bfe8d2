/*
 * Shows a captioned group of exclusive radio buttons whose ids are their indexes, and keeps the
 * chosen index in m_index, -1 for none. Code changes the choice through setItemIndex; a toggle by
 * the user reaches it through buttonToggled, while m_updating keeps setItemIndex's own toggles
 * from coming back in. buttonPressed and buttonClicked together report a click on the item that
 * was already chosen.
 */
#include "common/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        layout->addWidget(button);
        m_group->addButton(button, i);
    }
    connect(m_group, &QButtonGroup::idToggled, this, &RadioGroup::buttonToggled);
    connect(m_group, &QButtonGroup::idPressed, this, &RadioGroup::buttonPressed);
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::buttonClicked);
}

void RadioGroup::setColumns(int columns)
{
    // A widget holds one layout at a time, so the old one goes first; the buttons remain children
    // of the group.
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 2, 8, 2);
    grid->setSpacing(0);
    // Columns fill top to bottom: 7 items in 3 columns give rows = 3, putting item i at row i % 3
    // and column i / 3, so the columns hold 3, 3 and 1; columns must be at least 1.
    const int rows = (count() + columns - 1) / columns;
    for (int i = 0; i < count(); ++i)
        grid->addWidget(button(i), i % rows, i / rows);
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
}

int RadioGroup::count() const
{
    return static_cast<int>(m_group->buttons().size());
}

QRadioButton* RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

void RadioGroup::setItemIndex(int index)
{
    // Out-of-range indexes are clamped: 5 with three items becomes 2, and -7 becomes -1.
    index = qBound(-1, index, count() - 1);
    if (index == m_index)
        return;
    m_updating = true;
    if (index >= 0) {
        button(index)->setChecked(true); // the exclusive group unchecks the previous one
    } else {
        // No chosen item: an exclusive group would keep one checked.
        m_group->setExclusive(false);
        button(m_index)->setChecked(false);
        m_group->setExclusive(true);
    }
    m_updating = false;
    m_index = index;
    emit itemIndexChanged(m_index);
}

void RadioGroup::buttonToggled(int id, bool checked)
{
    if (!m_updating && checked)
        setItemIndex(id);
}

void RadioGroup::buttonPressed(int)
{
    m_indexAtPress = m_index;
}

void RadioGroup::buttonClicked(int id)
{
    // A press records the index as it stood; a click that picks a new item toggles before clicked
    // arrives, so m_index equals id while the recorded index is the old one, and nothing is
    // emitted. Resetting to -1 keeps a click without a press from counting as a repeat.
    if (id == m_index && id == std::exchange(m_indexAtPress, -1))
        emit chosenItemClicked(id);
}
