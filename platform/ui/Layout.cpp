/*
 * Arranges the active children of an object in a row, a column or a grid inside its own padded
 * rectangle. The chained setters just store settings, and Apply reads them when it runs. Apply
 * settles enabled nested layouts first, then measures the items and hands them to the arrangement
 * for the chosen kind. Both arrangements ask RoomFor for the free space, which may first resize
 * the object's rectangle to the content, and place items by their low edges.
 */
#include "platform/Layout.h"

#include <algorithm>

#include "platform/ui/UiFrame.h"

namespace {

constexpr int kX = 0, kY = 1;

/// Moves an item along one axis until its left or bottom edge lies there in its parent.
void PutLowEdge(RectTransform& a_item, int a_axis, float a_edge) {
    // The bounds are relative to the item's own origin, so an item whose bounds start at -50 needs
    // position 60 to have its edge at 10. The result does not depend on where the item was, so
    // applying twice changes nothing.
    Vec3 position = a_item.Object().LocalPosition();
    position[a_axis] = a_edge - a_item.Bounds().min[a_axis];
    if (position != a_item.Object().LocalPosition())
        a_item.Object().SetLocalPosition(position);
}

// Three items of 100 with spacing 10 span 3 * 100 + 2 * 10 = 320. Without the max, no items would
// span minus one spacing.
float Spanned(int a_count, float a_length, float a_spacing) {
    return a_count * a_length + std::max(a_count - 1, 0) * a_spacing;
}

}  // namespace

Layout& Layout::Row(float a_spacing) {
    m_kind = EKind::ROW;
    m_spacing = Vec2(a_spacing);
    return *this;
}

Layout& Layout::Column(float a_spacing) {
    m_kind = EKind::COLUMN;
    m_spacing = Vec2(a_spacing);
    return *this;
}

Layout& Layout::Grid(int a_columns, Vec2 a_cellSize, Vec2 a_spacing) {
    m_kind = EKind::GRID;
    // ArrangeGrid divides by the column count, so it must not be zero.
    m_columns = std::max(a_columns, 1);
    m_cellSize = a_cellSize;
    m_spacing = a_spacing;
    return *this;
}

Layout& Layout::Pad(Margins a_padding) {
    m_padding = a_padding;
    return *this;
}

Layout& Layout::Align(Vec2 a_alignment) {
    m_alignment = a_alignment;
    return *this;
}

Layout& Layout::FitContent() {
    m_bFitContent = true;
    return *this;
}

void Layout::OnCreate() {
    // From here on UiFrame::Settle applies this layout whenever it is active and enabled.
    UiFrame::Register(*this);
}

void Layout::Apply() {
    std::vector<RectTransform*> items;
    for (SceneObject* child : Object().Children()) {
        RectTransform* item = child->Get<RectTransform>();
        if (!item || !child->IsActiveSelf())
            continue;
        // An inner layout that fits its content changes its own size, which is measured below, so
        // it has to go first.
        if (Layout* inner = child->Get<Layout>(); inner && inner->IsEnabled())
            inner->Apply();
        items.push_back(item);
    }

    if (m_kind == EKind::GRID)
        ArrangeGrid(items);
    else
        ArrangeLine(items, m_kind == EKind::ROW ? kX : kY);
}

void Layout::ArrangeLine(const std::vector<RectTransform*>& a_items, int a_axis) const {
    const int across = 1 - a_axis;
    // With an item length of zero this gives the gaps alone; the real sizes are added one by one,
    // as they may differ.
    float length = Spanned(std::ssize(a_items), 0, m_spacing[a_axis]);
    for (const RectTransform* item : a_items)
        length += item->Size()[a_axis];

    const Rect room = RoomFor(a_axis, length);
    // The alignment shares out the spare room: with 500 of room, a length of 320 and alignment
    // 0.5, the line starts 90 in.
    const float lowEnd = room.min[a_axis] + (room.Size()[a_axis] - length) * m_alignment[a_axis];
    float covered = 0;
    for (RectTransform* item : a_items) {
        const Vec2 size = item->Size();
        // A row fills from the left, a column from the top down. Two items of height 100 with
        // spacing 10 make a length of 210, so the first gets its low edge at 110 and the second at
        // 0.
        PutLowEdge(*item, a_axis, lowEnd + (a_axis == kX ? covered : length - covered - size.y));
        PutLowEdge(*item, across, room.min[across] + (room.Size() - size)[across] * m_alignment[across]);
        covered += size[a_axis] + m_spacing[a_axis];
    }
}

void Layout::ArrangeGrid(const std::vector<RectTransform*>& a_items) const {
    const int count = std::ssize(a_items);
    // Rounds up, so that 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + m_columns - 1) / m_columns;
    const Vec2 size{Spanned(m_columns, m_cellSize.x, m_spacing.x), Spanned(rows, m_cellSize.y, m_spacing.y)};

    // A grid fits its height alone; its width stays as it is.
    const Rect room = RoomFor(kY, size.y);
    const Vec2 corner = room.min + (room.Size() - size) * m_alignment;
    for (int i = 0; i < count; ++i) {
        // Rows count from the bottom here, as y points up. With 3 columns and 2 rows, item 4 lands
        // in column 1 and row 2 - 1 - 1 = 0, the lower one.
        const Vec2 cell = corner + Vec2(i % m_columns, rows - 1 - i / m_columns) * (m_cellSize + m_spacing);
        // The size comes before the edges, because PutLowEdge reads the item's bounds.
        a_items[i]->SetSize(m_cellSize);
        PutLowEdge(*a_items[i], kX, cell.x);
        PutLowEdge(*a_items[i], kY, cell.y);
    }
}

// Its own rectangle within the padding, once that has been fitted to the content.
Rect Layout::RoomFor(int a_axis, float a_contentLength) const {
    const Vec2 low{m_padding.left, m_padding.bottom}, high{m_padding.right, m_padding.top};
    RectTransform& rect = Object().Rect();
    if (m_bFitContent) {
        const float length = a_contentLength + (low + high)[a_axis];
        if (a_axis == kX)
            rect.SetWidth(length);
        else
            rect.SetHeight(length);
    }
    // Read after the fitting above, since that changes the bounds. The result is in the object's
    // own space, where the children's positions are measured too.
    return {rect.Bounds().min + low, rect.Bounds().max - high};
}
