#pragma once

#include "platform/RectTransform.h"

/// Lines up the children of its object in sibling order, from the top left, each at its own size. It passes over those
/// that are switched off or have no rectangle. While enabled it keeps them so: before input and before drawing.
///
///     list.Add<Layout>().Column(16).Pad(Margins::All(24)).FitContent();
class Layout final : public Component {
public:
    Layout& Row(float a_spacing = 0);
    Layout& Column(float a_spacing = 0);
    /// Rows of that many cells. Each child is given the cell's size.
    Layout& Grid(int a_columns, Vec2 a_cellSize, Vec2 a_spacing = Vec2(0));

    Layout& Pad(Margins a_padding);
    /// Where the children sit in the room that they leave: an Anchor, kCenter unless set.
    Layout& Align(Vec2 a_alignment);
    /// Sizes its own rectangle to hold the children: a row's width, a column's or a grid's height.
    Layout& FitContent();

    /// Arranges now, the layouts below it first.
    void Apply();

private:
    enum class EKind { ROW, COLUMN, GRID };

    void OnCreate() override;
    void OnEnable() override { Apply(); }
    void ArrangeLine(const std::vector<RectTransform*>& a_items, int a_axis) const;
    void ArrangeGrid(const std::vector<RectTransform*>& a_items) const;
    Rect RoomFor(int a_axis, float a_contentLength) const;

    EKind m_kind = EKind::COLUMN;
    int m_columns = 1;
    Vec2 m_cellSize{0}, m_spacing{0}, m_alignment = Anchor::kCenter;
    Margins m_padding;
    bool m_bFitContent = false;
};
