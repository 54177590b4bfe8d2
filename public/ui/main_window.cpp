/*
 * Builds the program's main window: a toolbar of commands, a scroll box holding a column of input
 * groups for one public building, and a status bar panel. The constructor builds the toolbar, then
 * the inputs, then the status panel, then binds key handling of the numeric edits and the tab
 * order, and only then runs FormCreate to set the defaults and fit the window. The window sets the
 * global MainForm to itself and clears it on destruction, while the global Zdanie holds the
 * current building record, made anew by NewPar and released on "Новый" and on close. The class
 * chosen in RBFClass decides which groups are shown, and Enter moves focus between edits by their
 * "Tag" property.
 */
#include "public/ui/main_window.h"

#include "common/command_guard.h"
#include "common/command_toolbar.h"
#include "common/icons.h"
#include "common/key_filter.h"
#include "common/labeled_edit.h"
#include "common/number_parse.h"
#include "common/radio_group.h"
#include "common/window_routines.h"
#include "public/key_filters.h"
#include "public/ui/evacuation_start_dialog.h"
#include "public/ui/fire_frequency_dialog.h"
#include "public/ui/globals.h"
#include "public/ui/path_label.h"
#include "public/ui/work_area_fit.h"
#include "public/ui/wrapping_check_box.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace
{

// Every edit of the input groups is this wide, its left edge this far from its group's left.
constexpr int EditLeft = 352;
// alignEdit gives every labelled edit this width; QpEdit gets it directly, and OverFirstItem
// places BitBtn1 LabelGap past the end of that width.
constexpr int EditWidth = 121;
// Also the horizontal margin of Panel1; groupLayout subtracts the style's frame inset so that
// group contents start this far from the group's edge.
constexpr int GroupMargin = 8;
constexpr int LabelGap = 4;
const QSize TableButtonSize(30, 28);

// Dynamic property holding each numeric edit's number: Edit1KeyPress checks it for 2 (QpEdit), and
// enterTarget maps tags 2 to 6 to the next edit.
constexpr const char* TagProperty = "Tag";

// Three items in a fixed order, so every protection group has item indices 0 to 2 with the same
// meaning: built in, not required, other.
QStringList protectionItems(const QString& system)
{
    return {u"Здание оборудовано "_s + system + u", соответствующей требованиям НД по ПБ"_s,
            u"Оборудование здания "_s + system +
                u" не требуется в соответствии с требованиями НД по ПБ"_s,
            u"Иное (принять равным 0)"_s};
}

// The label ends where the edit begins, at EditLeft within a group of GroupMargin.
void alignEdit(QLabel* label, QLineEdit* edit)
{
    // With EditLeft 352, GroupMargin 8 and LabelGap 4 the label is 340 wide, so the label and the
    // gap end exactly at 352, where the edit begins.
    label->setFixedWidth(EditLeft - GroupMargin - LabelGap);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(true); // a caption longer than its place takes a second line
    edit->setFixedWidth(EditWidth);
}

// The caller adds the returned edit to a layout; the tag set here decides where Enter sends focus
// from it.
LabeledEdit* numericEdit(const QString& caption, int tag, QWidget* group)
{
    auto* edit = new LabeledEdit(caption, LabeledEdit::LabelPosition::Left, group);
    alignEdit(edit->label(), edit->edit());
    edit->edit()->setProperty(TagProperty, tag);
    return edit;
}

// `name`: the value the button takes, for assistive tools; both share one hint.
QPushButton* tableButton(QWidget* parent, const QString& name)
{
    // The button shows only the icon, so the hint and the accessible name carry its meaning.
    auto* button = new QPushButton(tableIcon(), QString(), parent);
    button->setFixedSize(TableButtonSize);
    setPictureHint(button, u"Взять значение из таблицы"_s, name);
    return button;
}

QVBoxLayout* groupLayout(QWidget* group)
{
    auto* layout = new QVBoxLayout(group);
    // The style insets a group's contents by its frame; GroupMargin counts from the group's edge.
    const int frame = group->contentsMargins().left();
    // Example: with a style frame inset of 1 the left margin becomes 7, and the contents start 8
    // from the group's edge, matching the EditLeft arithmetic; the vertical margins are not
    // adjusted.
    layout->setContentsMargins(GroupMargin - frame, 2, GroupMargin - frame, 4);
    layout->setSpacing(2);
    return layout;
}

// Keeps QpEdit and BitBtn1, which belong to the scroll box, over the line of RadioGroup1's first
// item wherever the layout puts the group.
class OverFirstItem : public QObject
{
public:
    // Parented to the group, so it is deleted with it; it watches both the group and its first
    // button because either moving can shift the item's line.
    OverFirstItem(RadioGroup* group, QWidget* edit, QWidget* button)
        : QObject(group), m_group(group), m_edit(edit), m_button(button)
    {
        group->installEventFilter(this);
        group->button(0)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only moves and resizes reposition; the event is always passed on and never consumed.
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        const QWidget* item = m_group->button(0);
        // Maps the middle of item 0 into group coordinates, then adds the group's position to get
        // column coordinates, since the edit and the button are children of the column.
        const QPoint line = item->mapTo(m_group, QPoint(0, item->height() / 2)) + m_group->pos();
        m_edit->move(m_group->x() + EditLeft, line.y() - m_edit->height() / 2);
        m_button->move(m_edit->x() + EditWidth + LabelGap, line.y() - m_button->height() / 2);
    }

    RadioGroup* m_group;
    QWidget* m_edit;
    QWidget* m_button;
};

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    // The destructor clears this pointer only while it still points at this window.
    MainForm = this;
    setWindowTitle(u"Ovrelta: расчет пожарного риска (с изм. 2016). Версия 3.1.2"_s);
    // Only the point size changes, so the face stays the desktop's.
    QFont designFont = font(); // the desktop's face, at the designed size
    designFont.setPointSize(8);
    setFont(designFont);
    buildToolbar();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setAccessibleName(u"Исходные данные"_s); // a stop of the tab order
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The column follows the scroll box's width and there is no horizontal scrolling, so long
    // captions wrap instead.
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->verticalScrollBar()->setTracking(true);
    // One arrow step scrolls 12 pixels.
    ScrollBox1->verticalScrollBar()->setSingleStep(12);
    auto* column = new QWidget(ScrollBox1);
    buildInputs(column);
    ScrollBox1->setWidget(column);
    setCentralWidget(ScrollBox1);

    StatusBar1Panel = new PathLabel(this);
    StatusBar1Panel->setAlignment(Qt::AlignCenter);
    statusBar()->addWidget(StatusBar1Panel, 1);

    // Both calls dereference the edits and groups, so they must follow buildInputs.
    bindNumericEdits();
    setTabOrderOfInputs();
    setDesignSize(this, DesignSize{QSize(578, 583), true}); // the outer size, frame included
    // Last, because it shows or hides groups and resets every input.
    FormCreate();
}

TMainForm::~TMainForm()
{
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::buildToolbar()
{
    const CommandToolbar commands = addCommandToolbar(this);
    TBToolbar2 = commands.toolbar;
    TBNew = commands.newItem;
    TBLoad = commands.load;
    TBSave = commands.save;
    TBXItem1 = commands.calculate;
    TBHelp = commands.help;
    TBExit = commands.exit;
    // The six handlers are given in the same order as the items are read from commands above.
    bindCommandToolbar(this, commands,
                       {[this] { TBNewClick(); }, [this] { TBLoadClick(); },
                        [this] { TBSaveClick(); }, [this] { TBXItem1Click(); },
                        [this] { TBHelpClick(); }, [this] { TBExitClick(); }});
}

void TMainForm::buildInputs(QWidget* column)
{
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    Panel1 = new QWidget(column);
    Panel1->setFixedHeight(41);
    LENomScen = new LabeledEdit(u"Номер сценария развития пожара в здании: "_s,
                                LabeledEdit::LabelPosition::Left, Panel1);
    alignEdit(LENomScen->label(), LENomScen->edit());
    // The scenario number starts at 1 and takes at most four characters.
    LENomScen->setText(u"1"_s);
    LENomScen->setMaxLength(4);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(GroupMargin, 0, GroupMargin, 0);
    panelLayout->addWidget(LENomScen);
    stack->addWidget(Panel1);

    RBFClass = new RadioGroup(
        u" Класс функционально пожарной опасности "_s,
        {u"Ф1.1"_s, u"Ф1.2"_s, u"Ф1.3"_s, u"Ф1.4"_s, u"Ф2"_s, u"Ф3"_s, u"Ф4"_s, u"Ф5"_s}, column);
    // All eight classes stand in one row.
    RBFClass->setColumns(8);
    RBFClass->setFixedHeight(40);
    stack->addWidget(RBFClass);

    RadioGroup1 = new RadioGroup(
        u" Частота возникновения пожара в здании в течении года "_s,
        {u"Ввод параметра согласно статистических данных"_s,
         u"Статистическая информация отсутствует (принять равным 0,04 для каждого здания)"_s},
        column);
    RadioGroup1->setFixedHeight(72);
    stack->addWidget(RadioGroup1);

    RadioGroup2 = new RadioGroup(u" Вероятность эффективного срабатывания установок "
                                 u"автоматического пожаротушения "_s,
                                 protectionItems(u"АУП"_s), column);
    stack->addWidget(RadioGroup2);

    buildEvacuationGroups(column);
    stack->addWidget(GroupBox3);
    stack->addWidget(GroupBox1);

    RadioGroup5 =
        new RadioGroup(u" Вероятность эффективного срабатывания системы противодымной защиты "_s,
                       protectionItems(u"СПДЗ"_s), column);
    RadioGroup3 =
        new RadioGroup(u" Вероятность эффективного срабатывания системы пожарной сигнализации "_s,
                       protectionItems(u"АПС"_s), column);
    RadioGroup4 = new RadioGroup(u" Вероятность эффективного срабатывания системы оповещения "_s,
                                 protectionItems(u"СОУЭ"_s), column);
    for (RadioGroup* group : {RadioGroup2, RadioGroup5, RadioGroup3, RadioGroup4})
        group->setFixedHeight(74);
    for (RadioGroup* group : {RadioGroup5, RadioGroup3, RadioGroup4})
        stack->addWidget(group);

    GroupBox2 = new QGroupBox(u" Коэффициенты для Ф1.1 1.3 1.4 "_s, column);
    // The column is as wide as the scroll box shows it: a caption longer than that takes a
    // second line, and the group grows to hold it.
    GroupBox2->setMinimumHeight(101);
    CBdislocation = new WrappingCheckBox(
        u"Дислокация подразделений пожарной охраны соответсвует требованиям НД по ПБ"_s, GroupBox2);
    CBsredstvapoj = new WrappingCheckBox(
        u"Соблюдаются требования НД по ПБ к оснащению первичными средствами пожаротушения"_s,
        GroupBox2);
    CBavarvih = new WrappingCheckBox(
        u"Соблюдаются требования НД по ПБ к устройству аварийных выходов"_s, GroupBox2);
    CBputievac =
        new WrappingCheckBox(u"Соблюдаются требования НД по ПБ к путям эвакуации"_s, GroupBox2);
    QVBoxLayout* checks = groupLayout(GroupBox2);
    checks->setSpacing(0);
    for (QCheckBox* box : {CBdislocation, CBsredstvapoj, CBavarvih, CBputievac})
        checks->addWidget(box);
    stack->addWidget(GroupBox2);
    // Keeps the groups at the top when the scroll box is taller than the column.
    stack->addStretch(1);

    // The fire frequency lies over RadioGroup1 and is never hidden with a group.
    QpEdit = new QLineEdit(u"0"_s, column);
    QpEdit->setObjectName(u"QpEdit"_s);
    // It stands in the group without a label of its own: the group's title names it.
    QpEdit->setAccessibleName(RadioGroup1->title().trimmed());
    QpEdit->setFixedSize(EditWidth, QpEdit->sizeHint().height());
    QpEdit->setProperty(TagProperty, 2);
    BitBtn1 = tableButton(column, u"Взять частоту возникновения пожара из таблицы"_s);
    // Owned by RadioGroup1 through its QObject parent, so the pointer need not be kept.
    new OverFirstItem(RadioGroup1, QpEdit, BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, [this] { BitBtn1Click(); }));

    // The initial selection is made before RBFClass's signal is connected, so it does not run
    // RBFClassClick.
    for (RadioGroup* group :
         {RBFClass, RadioGroup1, RadioGroup2, RadioGroup5, RadioGroup3, RadioGroup4})
        group->setItemIndex(0);
    connect(RBFClass, &RadioGroup::itemIndexChanged, this,
            guarded(this, [this] { RBFClassClick(); }));
}

void TMainForm::buildEvacuationGroups(QWidget* column)
{
    GroupBox3 = new QGroupBox(u" Параметры эвакуации для Ф1.1 Ф1.3 Ф1.4 "_s, column);
    GroupBox3->setFixedHeight(74);
    // Edit_Ne and Edit_Nneev carry tags 3 and 4, the same as LabeledEdit1 and LabeledEdit4;
    // enterTarget handles them before reading tags so Enter does not jump into GroupBox1.
    Edit_Ne = numericEdit(u"Количество эвакуирующихся людей  "_s, 3, GroupBox3);
    Edit_Ne->setMaxLength(5);
    Edit_Nneev = numericEdit(u"Количество неэвакуировавшихся людей  "_s, 4, GroupBox3);
    QVBoxLayout* people = groupLayout(GroupBox3);
    people->addWidget(Edit_Ne);
    people->addWidget(Edit_Nneev);

    GroupBox1 = new QGroupBox(u" Параметры эвакуации "_s, column);
    GroupBox1->setFixedHeight(145);
    LabeledEdit1 = numericEdit(u"Время нахождения людей в здании, час  "_s, 3, GroupBox1);
    LabeledEdit1->setMaxLength(5);
    LabeledEdit4 = numericEdit(u"Расчетное время эвакуации людей, мин  "_s, 4, GroupBox1);
    LabeledEdit5 = numericEdit(u"Время блокирования путей эвакуации, мин  "_s, 5, GroupBox1);
    Label1 = new QLabel(u"Время начала эвакуации, мин  "_s, GroupBox1);
    // A plain edit with a separate label, so the table button can share its row.
    LabeledEdit6 = new QLineEdit(GroupBox1);
    LabeledEdit6->setObjectName(u"LabeledEdit6"_s);
    LabeledEdit6->setProperty(TagProperty, 6);
    alignEdit(Label1, LabeledEdit6);
    // Ties the label to the edit it describes.
    Label1->setBuddy(LabeledEdit6);
    BitBtn2 = tableButton(GroupBox1, u"Взять время начала эвакуации из таблицы"_s);
    connect(BitBtn2, &QPushButton::clicked, this, guarded(this, [this] { BitBtn2Click(); }));
    LabeledEdit7 =
        numericEdit(u"Время существования скопления людей на участках пути, мин  "_s, 7, GroupBox1);
    for (LabeledEdit* edit : {LabeledEdit1, LabeledEdit4, LabeledEdit5, LabeledEdit7})
        edit->setText(u"0"_s);
    LabeledEdit6->setText(u"0"_s);
    // A conversion error finds its field by these names.
    const std::pair<LabeledEdit*, QString> named[] = {
        {Edit_Ne, u"Edit_Ne"_s},           {Edit_Nneev, u"Edit_Nneev"_s},
        {LabeledEdit1, u"LabeledEdit1"_s}, {LabeledEdit4, u"LabeledEdit4"_s},
        {LabeledEdit5, u"LabeledEdit5"_s}, {LabeledEdit7, u"LabeledEdit7"_s}};
    for (const auto& [edit, name] : named)
        edit->setObjectName(name);

    auto* startRow = new QHBoxLayout();
    // The gap between edit and button matches the one OverFirstItem leaves for BitBtn1.
    startRow->setSpacing(LabelGap);
    startRow->addWidget(Label1);
    startRow->addWidget(LabeledEdit6);
    startRow->addWidget(BitBtn2);
    startRow->addStretch(1);
    QVBoxLayout* times = groupLayout(GroupBox1);
    times->setSpacing(0);
    times->addWidget(LabeledEdit1);
    times->addWidget(LabeledEdit4);
    times->addWidget(LabeledEdit5);
    times->addLayout(startRow);
    times->addWidget(LabeledEdit7);
}

void TMainForm::bindNumericEdits()
{
    for (QLineEdit* edit :
         {QpEdit, LabeledEdit1->edit(), LabeledEdit4->edit(), LabeledEdit5->edit(), LabeledEdit6,
          LabeledEdit7->edit(), Edit_Ne->edit(), Edit_Nneev->edit()}) {
        // Edit1KeyPress may replace the key through its reference; the returned key is what gets
        // typed. The second argument is ignored.
        installKeyFilter(edit, [this, edit](QChar key, const QString&) {
            Edit1KeyPress(edit, key);
            return key;
        });
        // The key filter never sees Enter.
        connect(edit, &QLineEdit::returnPressed, this, guarded(this, [this, edit] {
                    // The same code Edit1KeyPress checks to tell Enter from typed characters.
                    QChar key = u'\r';
                    Edit1KeyPress(edit, key);
                }));
    }
}

void TMainForm::setTabOrderOfInputs()
{
    QList<QWidget*> order{LENomScen->edit()};
    for (RadioGroup* group : {RBFClass, RadioGroup1, RadioGroup2})
        for (int i = 0; i < group->count(); ++i)
            order << group->button(i);
    order << Edit_Ne->edit() << Edit_Nneev->edit() << LabeledEdit1->edit() << LabeledEdit4->edit()
          << LabeledEdit5->edit() << LabeledEdit6 << BitBtn2 << LabeledEdit7->edit();
    for (RadioGroup* group : {RadioGroup5, RadioGroup3, RadioGroup4})
        for (int i = 0; i < group->count(); ++i)
            order << group->button(i);
    // QpEdit and BitBtn1 come last although they sit over RadioGroup1, and the check boxes follow
    // this order rather than their layout order.
    order << CBdislocation << CBavarvih << CBputievac << CBsredstvapoj << QpEdit << BitBtn1;
    // Chains each widget to the next, so Tab walks the list from first to last.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void TMainForm::FormCreate()
{
    // The class is still at item 0 (Ф1.1), so GroupBox1 and RadioGroup2 start hidden.
    UpdateGroupsByClass();
    QpEdit->setText(u"0"_s);
    NewPar();
    // Fitting happens after the defaults, once the shown groups are known.
    FitToWorkArea(this);
}

void TMainForm::createTableDialogs(const QString& tableFolder)
{
    // Until this is called both dialogs are null, and the table buttons open nothing.
    ODlg1 = new TODlg1({QpEdit}, this, tableFolder);
    // The record of the moment: "Новый" replaces it.
    ODlg2 = new TODlg2({LabeledEdit6, [](long double area) { Zdanie->FireRoomAr = area; }}, this,
                       tableFolder);
}

void TMainForm::NewPar()
{
    // Assigning replaces, and so destroys, any record held before.
    Zdanie = std::make_unique<TZdanie>();
    Zdanie->FireRoomAr = 1.0L; // every other field starts as zero, false or empty
    RadioGroup1->setItemIndex(0);
    QpEdit->setText(u"0"_s);
    RadioGroup2->setItemIndex(0);
    for (LabeledEdit* edit : {LabeledEdit1, LabeledEdit4, LabeledEdit5})
        edit->setText(u"0"_s);
    LabeledEdit6->setText(u"0"_s);
    for (LabeledEdit* edit : {LabeledEdit7, Edit_Ne, Edit_Nneev})
        edit->setText(u"0"_s);
    for (RadioGroup* group : {RadioGroup3, RadioGroup4, RadioGroup5})
        group->setItemIndex(0);
}

void TMainForm::TBNewClick()
{
    // Clears the status panel before the inputs are reset.
    setStatusText(QString());
    // The old record is released before NewPar makes the new one, so the two never exist together.
    Zdanie.reset();
    NewPar();
}

void TMainForm::TBHelpClick()
{
    ::TBHelpClick(u"help.pdf"_s);
}

void TMainForm::TBExitClick()
{
    ::TBExitClick(this);
}

void TMainForm::UpdateGroupsByClass()
{
    // Everything is shown first, so a group hidden for the previous class reappears before the new
    // class hides its own.
    for (QGroupBox* group :
         std::initializer_list<QGroupBox*>{RadioGroup1, RadioGroup2, GroupBox3, GroupBox1,
                                           RadioGroup5, RadioGroup3, RadioGroup4, GroupBox2})
        group->show();
    // Indices follow RBFClass's items; index 1 (Ф1.2) falls to the default branch with the other
    // classes.
    switch (RBFClass->itemIndex()) {
    case 0: // Ф1.1
    case 2: // Ф1.3
    case 3: // Ф1.4
        GroupBox1->hide();
        RadioGroup2->hide();
        break;
    default:
        GroupBox2->hide();
        GroupBox3->hide();
        break;
    }
}

void TMainForm::RBFClassClick()
{
    UpdateGroupsByClass();
}

void TMainForm::Edit1KeyPress(QLineEdit* sender, QChar& key)
{
    // Any key in QpEdit, Enter included, selects the statistics item of RadioGroup1.
    if (sender->property(TagProperty).toInt() == 2)
        RadioGroup1->setItemIndex(0);
    // Enter only moves focus and returns before the key is filtered, so the key is left unchanged.
    if (key == u'\r') {
        if (QLineEdit* target = enterTarget(sender))
            target->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The filter sees the current text and the decimal separator, and its result replaces the key.
    key = numericEditKey(key, sender->text(), decimalSeparator());
}

void TMainForm::BitBtn1Click()
{
    if (ODlg1)
        ODlg1->exec();
    // Either way the fire frequency is taken from the statistics.
    RadioGroup1->setItemIndex(0);
}

void TMainForm::BitBtn2Click()
{
    if (ODlg2)
        ODlg2->exec();
}

QLineEdit* TMainForm::enterTarget(const QLineEdit* sender) const
{
    // The tags name edits of GroupBox1. Where that group is hidden (Ф1.1, Ф1.3, Ф1.4), Enter goes
    // down the edits shown instead: QpEdit, Edit_Ne, Edit_Nneev.
    if (GroupBox1->isHidden() || sender == Edit_Ne->edit() || sender == Edit_Nneev->edit()) {
        if (sender == QpEdit)
            return Edit_Ne->edit();
        if (sender == Edit_Ne->edit())
            return Edit_Nneev->edit();
        // A null result leaves the focus where it is, as with Edit_Nneev.
        return nullptr;
    }
    switch (sender->property(TagProperty).toInt()) {
    // QpEdit leads into the times of GroupBox1 when that group is shown.
    case 2:
        return LabeledEdit1->edit();
    case 3:
        return LabeledEdit4->edit();
    case 4:
        return LabeledEdit5->edit();
    case 5:
        return LabeledEdit6;
    case 6:
        return LabeledEdit7->edit();
    // Tag 7 (LabeledEdit7) is the last edit, so focus stays there.
    default:
        return nullptr;
    }
}

QString TMainForm::statusText() const
{
    return StatusBar1Panel->text();
}

void TMainForm::setStatusText(const QString& text)
{
    StatusBar1Panel->setText(text);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Stays false unless FormCloseQuery sets it, and then the close is ignored.
    bool canClose = false;
    runCommand(this, [&] { FormCloseQuery(this, canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    // The record is released only once the close is accepted.
    FormClose();
    event->accept();
}

void TMainForm::FormClose()
{
    Zdanie.reset();
}
