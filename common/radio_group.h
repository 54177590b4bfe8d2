#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons with one chosen item (itemIndex, -1 for none).
// itemIndexChanged fires for every change of the chosen item, by the user or by code, and never
// when the chosen item stays the same. chosenItemClicked fires when the user clicks the item that
// is already chosen (or presses Space on it), which changes nothing.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const { return m_index; }
    // Clamps: below -1 gives -1, past the last item gives the last one.
    void setItemIndex(int index);
    // Lays the items out in `columns` columns of equal width, filled top to bottom.
    void setColumns(int columns);
    int count() const;
    QRadioButton* button(int index) const;

signals:
    void itemIndexChanged(int index);
    void chosenItemClicked(int index);

private:
    void buttonToggled(int id, bool checked);
    void buttonPressed(int id);
    void buttonClicked(int id);

    QButtonGroup* m_group;
    int m_index = -1;
    bool m_updating = false;
    // The chosen item when a button was last pressed: a click that chose its item signals only
    // after the change it made.
    int m_indexAtPress = -1;
};
