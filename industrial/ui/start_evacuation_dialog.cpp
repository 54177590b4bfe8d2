/*
 * A dialog that puts a start-of-evacuation time into a linked edit (Links::Edit4) from one of four
 * choices: the time typed in Edit1, or a fixed value for each of the other three cases. Choosing
 * the first button enables Edit1 and any other choice disables it, through handlers that run when
 * a button is toggled on. OK writes the chosen value and accepts. The fourth choice has a separate
 * wrapping label that passes clicks on to its button.
 */
#include "industrial/ui/start_evacuation_dialog.h"

#include "common/command_guard.h"
#include "common/key_filter.h"
#include "industrial/key_filters.h"
#include "industrial/ui/dialog_parts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace
{

// The wrapped caption of a radio button: a click on it is a click on the button.
class RadioCaption : public QLabel
{
public:
    // The buddy ties the label to the button for keyboard access. The caption wraps, which a radio
    // button's own text does not.
    RadioCaption(const QString& text, QRadioButton* button, QWidget* parent)
        : QLabel(text, parent), m_button(button)
    {
        setWordWrap(true);
        setBuddy(button);
    }

protected:
    // Acts only on a left-button release inside the label while the button is enabled, so a press
    // dragged off the caption does nothing. Focus moves to the button before the click, and the
    // event still reaches QLabel afterwards.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_button->isEnabled()) {
            m_button->setFocus(Qt::MouseFocusReason);
            m_button->click();
        }
        QLabel::mouseReleaseEvent(event);
    }

private:
    // Not owned by the label; the button is created separately under the same parent.
    QRadioButton* m_button;
};

} // namespace

TStartEvacForm::TStartEvacForm(const Links& links, QWidget* parent)
    : QDialog(parent), m_links(links)
{
    setWindowTitle(u"Выберите необходимый вариант для получения времени начала эвакуации"_s);

    GroupBox1 = new QGroupBox(this);
    RadioButton1 = new QRadioButton(
        u"Здание оборудовано СОУЭ, время срабатывания системы с учетом инерционности:  "_s,
        GroupBox1);
    // Starts disabled, since no button is checked at first and only the first choice uses this
    // field.
    Edit1 = new QLineEdit(u"0,0"_s, GroupBox1);
    Edit1->setEnabled(false);
    Edit1->setMaximumWidth(80);
    // Its caption is the radio button's, which assistive tools do not give the edit.
    Edit1->setAccessibleName(u"Время срабатывания СОУЭ с учетом инерционности, мин"_s);
    installKeyFilter(Edit1, [](QChar key, const QString&) { return numericFieldKey(key); });
    RadioButton2 = new QRadioButton(
        u"Данные для расчета времени отсутствуют, этаж с очагом пожара "_s, GroupBox1);
    RadioButton3 = new QRadioButton(
        u"Данные для расчета времени отсутствуют, вышележащие этажи над этажом с очагом пожара "_s,
        GroupBox1);
    const QString hallCaption =
        u"Зальное помещение, где пожар может быть обнаружен одновременно всеми находящимися в нем людьми "_s;
    // Created without text. Its caption is RadioButton4Label in the next layout column, and its
    // accessible name gives screen readers the same words.
    RadioButton4 = new QRadioButton(GroupBox1);
    RadioButton4->setAccessibleName(hallCaption);
    RadioButton4Label = new RadioCaption(hallCaption, RadioButton4, GroupBox1);

    // Exclusive, yet with nothing checked until the first choice.
    Buttons = new QButtonGroup(this);
    Buttons->setExclusive(true);
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        Buttons->addButton(button);

    auto* group = new QGridLayout(GroupBox1);
    // Row 0 spreads the first button over two columns and puts its edit in the third. The last row
    // puts the fourth button, top-aligned, in column 0 beside its wrapped caption, and column 1's
    // stretch gives the caption the spare width.
    group->addWidget(RadioButton1, 0, 0, 1, 2);
    group->addWidget(Edit1, 0, 2);
    group->addWidget(RadioButton2, 1, 0, 1, 3);
    group->addWidget(RadioButton3, 2, 0, 1, 3);
    group->addWidget(RadioButton4, 3, 0, Qt::AlignTop);
    group->addWidget(RadioButton4Label, 3, 1, 1, 2);
    group->setColumnStretch(1, 1);

    QDialogButtonBox* buttons = okCancelButtons(this, u"Выбрать"_s, OKBtn, CancelBtn);
    // Enter chooses the checked option.
    OKBtn->setDefault(true);

    nameComponents({{this, u"StartEvacForm"_s},
                    {GroupBox1, u"GroupBox1"_s},
                    {RadioButton1, u"RadioButton1"_s},
                    {Edit1, u"Edit1"_s},
                    {RadioButton2, u"RadioButton2"_s},
                    {RadioButton3, u"RadioButton3"_s},
                    {RadioButton4, u"RadioButton4"_s},
                    {OKBtn, u"OKBtn"_s},
                    {CancelBtn, u"CancelBtn"_s}});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // toggled on, not clicked: checking a button by code runs its handler too.
    auto bind = [this](QRadioButton* button, void (TStartEvacForm::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                runCommand(this, [this, handler] { (this->*handler)(); });
        });
    };
    bind(RadioButton1, &TStartEvacForm::RadioButton1Click);
    bind(RadioButton2, &TStartEvacForm::RadioButton2Click);
    // All three fixed-value choices share RadioButton2Click, which only disables Edit1.
    bind(RadioButton3, &TStartEvacForm::RadioButton2Click);
    bind(RadioButton4, &TStartEvacForm::RadioButton2Click);
    connect(OKBtn, &QPushButton::clicked, this, guarded(this, [this] { OKBtnClick(); }));
}

void TStartEvacForm::RadioButton1Click()
{
    Edit1->setEnabled(true);
}

void TStartEvacForm::RadioButton2Click()
{
    Edit1->setEnabled(false);
}

void TStartEvacForm::OKBtnClick()
{
    // The typed time, or 0,5, 2,00 or 0,0 for the other three choices. With no button checked, the
    // linked edit keeps its text, yet the dialog still accepts.
    QLineEdit* target = m_links.Edit4;
    if (RadioButton1->isChecked())
        target->setText(Edit1->text());
    else if (RadioButton2->isChecked())
        target->setText(u"0,5"_s);
    else if (RadioButton3->isChecked())
        target->setText(u"2,00"_s);
    else if (RadioButton4->isChecked())
        target->setText(u"0,0"_s);
    accept();
}

void TStartEvacForm::showEvent(QShowEvent* event)
{
    centreOnScreen(this);
    QDialog::showEvent(event);
}
