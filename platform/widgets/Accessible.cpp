// What screen readers see of the controls on the program's own widgets (pictures, labels, panels,
// forms and grids), through Qt's accessibility; lists, boxes and groups are Qt's own widgets and
// keep Qt's interfaces.
#include "QtControl.h"

#include "AnsiText.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "Panel.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <unordered_map>
#include <vector>

namespace {

// The label that names each named control's widget.
std::unordered_map<const QWidget*, QPointer<QWidget>>& NamingLabels() {
    static auto* labels = new std::unordered_map<const QWidget*, QPointer<QWidget>>();
    return *labels;
}

QWidget* NamingLabelOf(const QWidget* widget) {
    const auto found = NamingLabels().find(widget);
    return found == NamingLabels().end() ? nullptr : found->second.data();
}

// The child widgets a screen reader is shown: no decoration, and not the window's focus mark.
QList<QWidget*> ShownChildren(const QWidget* widget) {
    QList<QWidget*> children;
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || qobject_cast<QMenu*>(child) || IsFocusMark(child))
            continue;
        if (const TControl* control = TControlAccess::ControlOf(child); control && TControlAccess::Decoration(control))
            continue;
        children.append(child);
    }
    return children;
}

// A control on a widget of the program's own.
class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* widget) : QAccessibleWidget(widget, RoleOf(widget)) {}

    TControl* Control() const { return TControlAccess::ControlOf(widget()); }
    QWidget* Widget() const { return widget(); }

    QAccessible::Role role() const override { return RoleOf(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        // What the naming label says: its full text where it shows a shorter one.
        QWidget* naming = NamingLabelOf(widget());
        const QString named = naming ? QAccessible::queryAccessibleInterface(naming)->text(QAccessible::Name) : QString();
        if (const auto* label = qobject_cast<const QLabel*>(widget()))
            return named.isEmpty() ? label->text() : named + QLatin1Char(' ') + label->text();
        return named.isEmpty() ? QAccessibleWidget::text(t) : named;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            if (QWidget* label = NamingLabelOf(widget()))
                found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
        if (match & QAccessible::Labelled)
            for (const auto& [named, label] : NamingLabels())
                if (label == widget())
                    found.append({QAccessible::queryAccessibleInterface(const_cast<QWidget*>(named)),
                                  QAccessible::Labelled});
        return found;
    }

    int childCount() const override { return ShownChildren(widget()).size(); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = ShownChildren(widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return ShownChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object()));
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (TControlAccess::Pressable(Control()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && TControlAccess::Pressable(Control()))
            Guarded([this] { TControlAccess::Press(Control()); });
        else
            QAccessibleWidget::doAction(action);
    }

private:
    static QAccessible::Role RoleOf(const QWidget* widget) {
        const TControl* control = TControlAccess::ControlOf(widget);
        if (!control)
            return QAccessible::Client;
        if (TControlAccess::AccessibleRole(control) == arLink)
            return QAccessible::Link;
        if (dynamic_cast<const TForm*>(control))
            return QAccessible::Window;
        if (const auto* image = dynamic_cast<const TImage*>(control))
            return image->Picture()->Empty() && image->OnClick ? QAccessible::Button : QAccessible::Graphic;
        if (dynamic_cast<const TLabel*>(control))
            return QAccessible::StaticText;
        if (dynamic_cast<const TPanel*>(control))
            return QAccessible::Pane;
        return QAccessible::Client;
    }
};

class GridAccessible;

// One cell of a grid; its heading cells are its columns' headers.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    CellAccessible(GridAccessible* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && !Heading())
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface && !Heading())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // As a table cell; rows counted below the headings.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override;
    bool isSelected() const override;
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool Heading() const;

private:
    GridAccessible* grid_;
    int col_, row_;
};

// A control that paints a table of cells: its cells, made once and kept while it lives, are its
// children, heading rows first.
class GridAccessible : public ControlAccessible, public QAccessibleTableInterface {
public:
    explicit GridAccessible(QWidget* widget) : ControlAccessible(widget) {}
    ~GridAccessible() override { DropCells(); }

    TWinControl::TAccessibleTable Table() const { return TControlAccess::Table(Control()); }
    // The cell's interface; nullptr outside the table.
    CellAccessible* Cell(int col, int row) const {
        const TWinControl::TAccessibleTable table = Table();
        if (col < 0 || row < 0 || col >= table.Columns || row >= table.Rows)
            return nullptr;
        MakeCells(table);
        return cells_[static_cast<std::size_t>(row * table.Columns + col)];
    }

    QAccessible::Role role() const override { return QAccessible::Table; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }
    int childCount() const override {
        const TWinControl::TAccessibleTable table = Table();
        return table.Columns * table.Rows;
    }
    QAccessibleInterface* child(int index) const override {
        const int columns = Table().Columns;
        return columns > 0 && index >= 0 ? Cell(index % columns, index / columns) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        MakeCells(Table());
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i] == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* cell = child(i); cell->rect().contains(x, y))
                return cell;
        return nullptr;
    }

    // The table, its rows below the headings.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return Cell(column, row + Table().HeaderRows);
    }
    int columnCount() const override { return Table().Columns; }
    int rowCount() const override { return Table().Rows - Table().HeaderRows; }
    QString columnDescription(int column) const override {
        const TWinControl::TAccessibleTable table = Table();
        return table.HeaderRows > 0 && Cell(column, 0) ? Cell(column, 0)->text(QAccessible::Name) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return Current() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (CellAccessible* current = Current())
            return {current};
        return {};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    CellAccessible* Current() const {
        const TWinControl::TAccessibleTable table = Table();
        return Cell(table.CurrentColumn, table.CurrentRow);
    }

    // Tells of the current cell once the present event is done (a key's move and the updates it
    // brings change the cell several times), and only when it moved or says something new; Force
    // tells of it in any case.
    void Announce(bool force) {
        force_ = force_ || force;
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, widget(), [this] {
            pending_ = false;
            CellAccessible* current = Current();
            const QString said = current ? current->text(QAccessible::Name) : QString();
            const bool fresh = current != told_ || said != toldText_;
            if (!current || !(fresh || force_)) {
                force_ = false;
                return;
            }
            force_ = false;
            if (told_ && told_ != current) {
                QAccessibleEvent unselected(told_, QAccessible::SelectionRemove);
                QAccessible::updateAccessibility(&unselected);
            }
            told_ = current;
            toldText_ = said;
            QAccessibleEvent selected(current, QAccessible::SelectionAdd);
            QAccessible::updateAccessibility(&selected);
            if (widget()->hasFocus()) {
                QAccessibleEvent focused(current, QAccessible::Focus);
                QAccessible::updateAccessibility(&focused);
            }
        });
    }

private:
    void MakeCells(const TWinControl::TAccessibleTable& table) const {
        const auto count = static_cast<std::size_t>(table.Columns * table.Rows);
        if (cells_.size() == count && columns_ == table.Columns)
            return;
        auto* self = const_cast<GridAccessible*>(this);
        self->DropCells();
        self->columns_ = table.Columns;
        for (int row = 0; row < table.Rows; ++row)
            for (int col = 0; col < table.Columns; ++col) {
                auto* cell = new CellAccessible(self, col, row);
                QAccessible::registerAccessibleInterface(cell);
                self->cells_.push_back(cell);
            }
    }
    // The cells belong to Qt's register of interfaces, which frees them.
    void DropCells() {
        for (CellAccessible* cell : cells_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
        cells_.clear();
        told_ = nullptr;
    }

    std::vector<CellAccessible*> cells_;
    int columns_ = 0;
    bool pending_ = false;
    bool force_ = false;
    CellAccessible* told_ = nullptr;
    QString toldText_;
};

bool CellAccessible::isValid() const {
    return grid_->isValid();
}

QWindow* CellAccessible::window() const {
    return grid_->window();
}

QAccessibleInterface* CellAccessible::parent() const {
    return grid_;
}

bool CellAccessible::Heading() const {
    return row_ < grid_->Table().HeaderRows;
}

QString CellAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return {};
    return FromAnsi(TControlAccess::Cell(grid_->Control(), col_, row_).Name);
}

QRect CellAccessible::rect() const {
    const TRect cell = TControlAccess::Cell(grid_->Control(), col_, row_).Rect;
    const QPoint origin = grid_->Widget()->mapToGlobal(TControlAccess::ClientOrigin(grid_->Control()));
    return ToQRect(cell).translated(origin);
}

QAccessible::Role CellAccessible::role() const {
    return Heading() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State CellAccessible::state() const {
    QAccessible::State state;
    if (Heading())
        return state;
    if (TControlAccess::Cell(grid_->Control(), col_, row_).Selectable) {
        state.selectable = true;
        state.focusable = true;
    }
    if (isSelected()) {
        state.selected = true;
        state.focused = grid_->Widget()->hasFocus();
    }
    return state;
}

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    QList<QAccessibleInterface*> headers;
    for (int row = 0; row < grid_->Table().HeaderRows; ++row)
        headers.append(grid_->Cell(col_, row));
    return headers;
}

int CellAccessible::rowIndex() const {
    return row_ - grid_->Table().HeaderRows;
}

bool CellAccessible::isSelected() const {
    const TWinControl::TAccessibleTable table = grid_->Table();
    return col_ == table.CurrentColumn && row_ == table.CurrentRow;
}

QAccessibleInterface* CellAccessible::table() const {
    return grid_;
}

QStringList CellAccessible::actionNames() const {
    if (!TControlAccess::Cell(grid_->Control(), col_, row_).Selectable)
        return {};
    return {pressAction()};
}

void CellAccessible::doAction(const QString& action) {
    if (action == pressAction() && TControlAccess::Cell(grid_->Control(), col_, row_).Selectable)
        Guarded([this] { TControlAccess::ChooseCell(grid_->Control(), col_, row_); });
}

QAccessibleInterface* ControlAccessibleOf(const QString& className, QObject* object) {
    // Lists, boxes and groups are found first under their own Qt class, which Qt answers.
    if (className != QLatin1String("QWidget") && className != QLatin1String("QLabel") &&
        className != QLatin1String("QFrame"))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    TControl* control = widget ? TControlAccess::ControlOf(widget) : nullptr;
    if (!control)
        return nullptr;
    if (TControlAccess::Table(control).Columns > 0)
        return new GridAccessible(widget);
    return new ControlAccessible(widget);
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(ControlAccessibleOf);
}

void ShowAsControl(QWidget* widget) {
    // A label tells Qt of its first text while it is made, before it is a control's: Qt then made
    // its own interface for it, which goes, so that the next question finds the control's.
    if (!qobject_cast<QLabel*>(widget))
        return;
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<ControlAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void NameByLabel(QWidget* control, QWidget* label) {
    if (!label) {
        NamingLabels().erase(control);
        return;
    }
    if (!NamingLabels().count(control))
        QObject::connect(control, &QObject::destroyed, [control] { NamingLabels().erase(control); });
    NamingLabels()[control] = label;
}

void AnnounceCurrentCell(QWidget* grid, bool force) {
    // Qt passes the events on only while a screen reader listens.
    if (!QAccessible::isActive())
        return;
    if (auto* table = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid)))
        table->Announce(force);
}

bool TControlAccess::Decoration(const TControl* control) {
    return dynamic_cast<const TImage*>(control) && control->accessibleName_.empty();
}

bool TControlAccess::Pressable(const TControl* control) {
    if (!control || !control->clickEvents_)
        return false;
    return control->accessibleRole_ == arLink || control->OnClick;
}

void TControlAccess::Press(TControl* control) {
    control->Click();
}

TWinControl::TAccessibleTable TControlAccess::Table(const TControl* control) {
    const auto* windowed = dynamic_cast<const TWinControl*>(control);
    return windowed ? windowed->AccessibleTable() : TWinControl::TAccessibleTable{};
}

TWinControl::TAccessibleCell TControlAccess::Cell(TControl* control, int col, int row) {
    return static_cast<TWinControl*>(control)->AccessibleCell(col, row);
}

void TControlAccess::ChooseCell(TControl* control, int col, int row) {
    static_cast<TWinControl*>(control)->AccessibleChooseCell(col, row);
}
