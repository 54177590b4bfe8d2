/*
 * Builds a modal table dialog: a TableGrid takes all spare height above a panel holding the Готово
 * and Отмена buttons, and the whole is sized from a design client size. Choosing a cell stores its
 * column and row and sets CellSelected, and Готово runs OKBtnClick and then accepts. runFormCreate
 * runs a creation callback through runCommand and afterwards freezes the dialog at whatever size
 * it then has. loadTable fills the grid from a file in the table folder, and gridClientWidth gives
 * the width the columns can use.
 */
#include "public/ui/table_dialog.h"

#include "common/command_guard.h"
#include "public/ui/table_grid.h"
#include "public/ui/work_area_fit.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TableDialog::TableDialog(QWidget* parent, const QString& caption, const QSize& clientSize,
                         const QString& tableFolder)
    : QDialog(parent), m_tableFolder(tableFolder)
{
    setWindowTitle(caption);
    // The 8-point font is set on the dialog itself, so the grid and buttons, as its children, show
    // it too.
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);

    StringGrid1 = new TableGrid(this);
    StringGrid1->setAccessibleName(caption); // the table's, as the window's title says
    connect(StringGrid1, &TableGrid::cellSelected, this, &TableDialog::StringGrid1SelectCell);

    Panel1 = new QWidget(this);
    m_panelLayout = new QVBoxLayout(Panel1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Panel1);
    OKBtn = buttons->button(QDialogButtonBox::Ok);
    OKBtn->setText(u"Готово"_s);
    OKBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    CancelBtn = buttons->button(QDialogButtonBox::Cancel);
    CancelBtn->setText(u"Отмена"_s);
    CancelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    CancelBtn->setAutoDefault(false);
    OKBtn->setDefault(true); // Enter anywhere in the dialog means "Готово"
    // OKBtnClick runs before accept(), so it works while the dialog is still open and its result
    // is in place when exec() returns.
    connect(buttons, &QDialogButtonBox::accepted, this, guarded(this, [this] {
                OKBtnClick();
                accept();
            }));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_panelLayout->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(Panel1);

    setDesignSize(this, DesignSize{clientSize, false});
    layout->activate(); // the grid's size before the window is shown: creation measures it
}

void TableDialog::runFormCreate(const std::function<void()>& formCreate)
{
    // The size is frozen only after formCreate, so any resizing the creation step does is what is
    // kept.
    runCommand(this, formCreate);
    // A dialog frame: the user does not resize it.
    setFixedSize(size());
}

void TableDialog::loadTable(const QString& fileName)
{
    // The folder is joined by plain concatenation, so it must already end in a separator:
    // "tables/" with "a.txt" gives "tables/a.txt".
    TablePath = m_tableFolder + fileName;
    LoadStringGrid(*StringGrid1, TablePath);
}

int TableDialog::gridClientWidth() const
{
    int width = StringGrid1->contentsRect().width();
    // Only a bar forced always on is taken off: with 300 px of contents and a 16 px extent the
    // result is 284. A bar shown only as needed is not subtracted.
    if (StringGrid1->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        width -=
            StringGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, StringGrid1);
    return width;
}

void TableDialog::StringGrid1SelectCell(int col, int row)
{
    SelCol = col;
    SelRow = row;
    CellSelected = true;
}
