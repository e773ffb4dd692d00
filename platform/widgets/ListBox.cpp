#include "ListBox.h"

#include "NativeWidget.h"
#include "StringList.h"

#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int scrollBarWidth = 16;

QScrollBar* ScrollBarOf(const TListBox* list) {
    return TControlAccess::WidgetOf(list)->findChild<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TListBox::TListBox(TComponent* AOwner) : TCustomControl(AOwner), items_(std::make_unique<TStringList>()) {
    SetControlStyle(ControlStyle() >> csClickEvents);
    SetColor(clWindow);
    SetTabStop(true);
    SetAcceptsFocus(true);
    items_->OnChange = [this](TObject*) { ItemsChanged(); };
    auto* bar = new QScrollBar(Qt::Vertical, TControlAccess::WidgetOf(this));
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    QObject::connect(bar, &QScrollBar::valueChanged, [this](int value) {
        if (value != topIndex_)
            SetTopIndex(value);
    });
    SetBounds(0, 0, 121, 97);
}

TListBox::~TListBox() {
    items_->OnChange = nullptr;
}

void TListBox::SetItemIndex(int value) {
    if (value < -1 || value >= items_->Count())
        value = -1;
    if (value == itemIndex_)
        return;
    itemIndex_ = value;
    // The selected row is scrolled into view.
    if (itemIndex_ >= 0) {
        if (itemIndex_ < topIndex_)
            SetTopIndex(itemIndex_);
        else if (itemIndex_ >= topIndex_ + VisibleRows())
            SetTopIndex(itemIndex_ - VisibleRows() + 1);
    }
    Invalidate();
}

void TListBox::SetItemHeight(int value) {
    if (value < 1 || value == itemHeight_)
        return;
    itemHeight_ = value;
    ClampTop();
    Invalidate();
}

void TListBox::SetTopIndex(int value) {
    const int last = std::max(0, items_->Count() - VisibleRows());
    value = std::clamp(value, 0, last);
    if (value == topIndex_)
        return;
    topIndex_ = value;
    if (QScrollBar* bar = ScrollBarOf(this))
        bar->setValue(topIndex_);
    Invalidate();
}

int TListBox::ItemAtPos(TPoint pos, bool existing) const {
    if (pos.X < 0 || pos.Y < 0 || pos.X >= ClientWidth() || pos.Y >= ClientHeight())
        return -1;
    const int index = topIndex_ + pos.Y / itemHeight_;
    if (index < items_->Count())
        return index;
    return existing ? -1 : items_->Count();
}

TRect TListBox::ItemRect(int index) const {
    const int top = (index - topIndex_) * itemHeight_;
    return Rect(0, top, ClientWidth(), top + itemHeight_);
}

int TListBox::ClientWidth() const {
    return TCustomControl::ClientWidth() - (NeedsScrollBar() ? scrollBarWidth : 0);
}

int TListBox::VisibleRows() const {
    return std::max(1, (Height() - 2 * BorderSize()) / itemHeight_);
}

bool TListBox::NeedsScrollBar() const {
    return items_->Count() > (Height() - 2 * BorderSize()) / itemHeight_;
}

void TListBox::ClampTop() {
    SetTopIndex(topIndex_);
    if (QScrollBar* bar = ScrollBarOf(this)) {
        const int border = BorderSize();
        bar->setRange(0, std::max(0, items_->Count() - VisibleRows()));
        bar->setPageStep(VisibleRows());
        bar->setValue(topIndex_);
        bar->setGeometry(Width() - border - scrollBarWidth, border, scrollBarWidth, Height() - 2 * border);
        bar->setVisible(NeedsScrollBar());
    }
}

void TListBox::ItemsChanged() {
    if (itemIndex_ >= items_->Count())
        itemIndex_ = -1;
    ClampTop();
    Invalidate();
}

void TListBox::Resize() {
    ClampTop();
    TCustomControl::Resize();
}

void TListBox::SelectByUser(int index) {
    if (index < 0 || index >= items_->Count())
        return;
    SetItemIndex(index);
    Click();
}

void TListBox::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    const int rows = VisibleRows() + 1;
    for (int i = topIndex_; i < items_->Count() && i < topIndex_ + rows; ++i) {
        const TRect rect = ItemRect(i);
        const bool selected = i == itemIndex_;
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(selected ? clHighlight : Color());
        canvas->FillRect(rect);
        canvas->Font()->SetColor(selected ? clHighlightText : Enabled() ? Font()->Color() : clGrayText);
        canvas->Brush()->SetStyle(bsClear);
        TRect text = rect;
        text.Left += 2;
        DrawTextA(canvas->Handle(), items_->Strings(i).c_str(), -1, &text,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (selected && Focused()) {
            canvas->Brush()->SetColor(clHighlightText);
            canvas->FrameRect(rect);
        }
    }
}

void TListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft)
        SelectByUser(ItemAtPos(TPoint{X, Y}, true));
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TListBox::MouseMove(TShiftState Shift, int X, int Y) {
    // Dragging with the left button held moves the selection along (an empty list has no row to
    // clamp to).
    if (Shift.Contains(ssLeft) && items_->Count() > 0) {
        const int row = std::clamp(topIndex_ + (Y < 0 ? -1 : Y / itemHeight_), 0, items_->Count() - 1);
        if (row != itemIndex_)
            SelectByUser(row);
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TListBox::KeyDown(Word& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    if (items_->Count() == 0)
        return;
    const int current = itemIndex_ < 0 ? 0 : itemIndex_;
    int target = -2;
    switch (Key) {
    case VK_UP:
        target = itemIndex_ < 0 ? 0 : current - 1;
        break;
    case VK_DOWN:
        target = itemIndex_ < 0 ? 0 : current + 1;
        break;
    case VK_PRIOR:
        target = current - (VisibleRows() - 1);
        break;
    case VK_NEXT:
        target = current + (VisibleRows() - 1);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = items_->Count() - 1;
        break;
    default:
        return;
    }
    Key = 0;
    target = std::clamp(target, 0, items_->Count() - 1);
    if (target != itemIndex_)
        SelectByUser(target);
}
