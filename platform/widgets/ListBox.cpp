#include "ListBox.h"

#include "AnsiText.h"
#include "QtControl.h"
#include "Strings.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QListView>

namespace {

constexpr int rowHeight = 13;

// The control's lines as Qt's rows, read where they are: a row costs no copy of its text.
class LinesModel : public QAbstractListModel {
public:
    explicit LinesModel(QObject* parent) : QAbstractListModel(parent) {}
    // The rows anew, from lines (nullptr: none).
    void Watch(const TStrings* lines) {
        beginResetModel();
        lines_ = lines;
        endResetModel();
    }
    const TStrings* Lines() const { return lines_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() || !lines_ ? 0 : lines_->Count();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!lines_ || index.row() < 0 || index.row() >= lines_->Count())
            return QVariant();
        // Rows of the list box's height, whatever the font.
        if (role == Qt::SizeHintRole)
            return QSize(0, rowHeight);
        return role == Qt::DisplayRole ? QVariant(FromAnsi(lines_->Strings(index.row()))) : QVariant();
    }

private:
    const TStrings* lines_ = nullptr;
};

// The rows follow the control's lines lazily: a list filled line by line is shown anew once, when
// it is next used or shown.
class ListWidget : public QListView {
public:
    ListWidget() {
        model_ = new LinesModel(this);
        setModel(model_);
    }
    void Watch(const TStrings* lines) { model_->Watch(lines); }
    void Stale() { stale_ = true; }
    // Shows the lines anew when they changed; a user's row stays chosen only while it still exists.
    void Sync() {
        if (!stale_)
            return;
        stale_ = false;
        const int current = currentIndex().row();
        const QSignalBlocker quiet(this);
        model_->Watch(model_->Lines());
        if (current < count())
            setCurrentIndex(Row(current));
        // The scroll range follows at once, not at the next paint.
        doItemsLayout();
    }
    int count() const { return model_->rowCount(); }
    // Invalid for a row that does not exist.
    QModelIndex Row(int row) const { return model_->index(row, 0); }
    // While a press is handled: the row it chooses raises Click through pressed alone.
    bool InPress() const { return inPress_; }

protected:
    bool event(QEvent* event) override {
        Sync();
        if (event->type() == QEvent::Show && currentIndex().isValid())
            scrollTo(currentIndex());
        return QListView::event(event);
    }
    bool viewportEvent(QEvent* event) override {
        Sync();
        return QListView::viewportEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        inPress_ = true;
        QListView::mousePressEvent(event);
        inPress_ = false;
    }

private:
    LinesModel* model_ = nullptr;
    bool stale_ = false;
    bool inPress_ = false;
};

ListWidget* ListOf(const TListBox* list) {
    auto* widget = static_cast<ListWidget*>(TControlAccess::WidgetOf(list));
    widget->Sync();
    return widget;
}

} // namespace

TListBox::TListBox(TComponent* AOwner)
    : TWinControl(AOwner, NewWidget<ListWidget>()), items_(std::make_unique<TStrings>()) {
    SetClickEvents(false);
    auto* list = static_cast<ListWidget*>(Widget());
    list->Watch(items_.get());
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The two-pixel sunken edge of the window's other boxes.
    list->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    list->setLineWidth(2);
    // A user's new row raises Click, and so does a press on the row already chosen.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged,
                     [this, list](const QModelIndex& row) {
                         if (!list->signalsBlocked() && row.isValid() && !list->InPress())
                             Guarded([this] { Click(); });
                     });
    QObject::connect(list, &QListView::pressed, [this] { Guarded([this] { Click(); }); });
    items_->OnChange = [list](TObject*) { list->Stale(); };
    SetColor(clWindow);
    SetTabStop(true);
    ApplyLook();
    SetBounds(0, 0, 121, 97);
}

TListBox::~TListBox() {
    items_->OnChange = nullptr;
    static_cast<ListWidget*>(Widget())->Watch(nullptr);
}

void TListBox::ApplyLook() {
    TWinControl::ApplyLook();
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, ToQColor(Color()));
    palette.setColor(QPalette::Text, ToQColor(Font()->Color()));
    Widget()->setPalette(palette);
}

int TListBox::ItemIndex() const {
    return ListOf(this)->currentIndex().row();
}

void TListBox::SetItemIndex(int value) {
    ListWidget* list = ListOf(this);
    if (value < -1 || value >= list->count())
        value = -1;
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(list->Row(value));
    if (value < 0)
        list->clearSelection();
    else
        list->scrollTo(list->Row(value));
}

TRect TListBox::ItemRect(int index) const {
    const QRect row = ListOf(this)->visualRect(ListOf(this)->Row(index));
    return Rect(row.left(), row.top(), row.right() + 1, row.bottom() + 1);
}

int TListBox::ClientWidth() const {
    return ListOf(this)->viewport()->width();
}

int TListBox::ClientHeight() const {
    return ListOf(this)->viewport()->height();
}
