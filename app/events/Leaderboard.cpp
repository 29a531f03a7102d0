/*
 * Builds a leaderboard popup: a header with the event's picture, its title and the day, and below
 * it a column for the rows. No row is made here. The board receives BuildRow as a template,
 * together with the divider and the column's layout, and puts them to use when it has players to
 * show. BuildRow places the cells and leaves their texts empty for UIPlayerView.
 */
#include "app/events/Leaderboard.h"

#include "app/ui/Popup.h"
#include "game/events/UILeaderboard.h"
#include "game/events/UIPlayerView.h"

namespace Nerin {
namespace {

using namespace Ui;

constexpr float kBoardWidth = 960;
// Fifteen rows, the most that a board has, fit the window without scrolling.
constexpr Vec2 kRowSize{kBoardWidth - 2 * Theme::kPadding, 64};
// Fifteen rows need 15 times 64 and 14 gaps of 7, 1058 in all. The divider adds 28 and one more
// gap, which makes 1093. A larger row or gap counts fifteen times, so check the window's height
// when changing either.
constexpr float kRowGap = 7;
constexpr float kRowTextSize = 34;

Label& AddCell(SceneObject& a_row, std::string a_name, float a_left, float a_width, Color a_color) {
    // a_left is where the cell's left edge lies, and the cell takes the row's full height so that
    // its text is centred on the row.
    const Spot spot = Docked(Anchor::kLeft, {a_left, 0}, {a_width, kRowSize.y});
    return Text(a_row, std::move(a_name), "", spot, kRowTextSize, a_color).SingleLine();
}

void BuildRow(SceneObject& a_root) {
    a_root.Rect().SetSize(kRowSize);
    auto& view = a_root.Add<UIPlayerView>();
    view.m_colors = {Color::Hex(0xffa066), Theme::kSky, Color::Hex(0xd7a6ff), Theme::kMint};

    // All that is visible hangs on Inner and not on the root. It can then be moved, or faded
    // through the CanvasGroup, while the root keeps its place in the column.
    SceneObject& inner = Group(a_root, "Inner");
    view.innerPart = inner.Rect();
    inner.Add<CanvasGroup>();
    view.m_background = Picture(inner, "Background", "UI[BoardRow]", Fill());
    view.m_playerMark = Outline(inner, "PlayerMark", Fill(-2), Theme::kMint, 24);
    view.m_podiumMark = Picture(inner, "PodiumMark", "Icons[Crown]", At(Anchor::kLeft, {548, 0}, {42, 42}));

    // From left to right the cells cover 8 to 112, 140 to 520, 576 to 680 and 700 to 826. The
    // podium mark sits around 548, in the gap between name and share, so a wider name cell would
    // run into it.
    view.m_placeText = AddCell(inner, "Place", 8, 104, Theme::kNight);
    // A long name may shrink from 34 to 26, and what still does not fit ends in an ellipsis.
    view.m_playerName = AddCell(inner, "Name", 140, 380, Theme::kText).Align(Anchor::kLeft).Ellipsis().ShrinkTo(26);
    view.m_starsText = AddCell(inner, "Share", 576, 104, Theme::kText).Align(Anchor::kRight);
    view.m_timeText = AddCell(inner, "Time", 700, 126, Theme::kText).Align(Anchor::kRight);
}

void AddHeader(UILeaderboard& a_board, const PopupFrame& a_frame, std::string_view a_daySid) {
    // 315 by 180 is 1.75, the same shape as the picture in the event's popups, so one sprite fits
    // both.
    constexpr Vec2 kPicture{315, 180};
    constexpr float kTextLeft = kPicture.x + Theme::kGap;
    const float textWidth = a_frame.bodyWidth - kTextLeft;

    SceneObject& header = Group(a_frame.body, "Header", Sized(a_frame.bodyWidth, kPicture.y));
    a_board.m_eventIcon = Picture(header, "Picture", "", Docked(Anchor::kLeft, {0, 0}, kPicture));
    Outline(a_board.m_eventIcon->Object(), "Rim", Fill(-1), Theme::kRim, 14);
    // The title reaches from 64 above the middle to 8 below it, and the day from there to 64
    // below. The two lines meet without overlapping and are centred on the picture as a pair.
    a_board.m_eventTitle = Text(header, "Event", "", Docked(Anchor::kLeft, {kTextLeft, 28}, {textWidth, 72}), 52)
                               .SingleLine()
                               .Align(Anchor::kLeft);
    Translated(header, "Day", a_daySid, Docked(Anchor::kLeft, {kTextLeft, -36}, {textWidth, 56}), 38, Theme::kMutedText)
        .SingleLine()
        .Align(Anchor::kLeft);
}

SceneObject& AddDivider(SceneObject& a_rows) {
    SceneObject& divider = Row(a_rows, "Divider", Sized(kRowSize.x, 28));
    for (int dot = 0; dot < 3; ++dot)
        Picture(divider, "Dot", "UI[Circle]", Sized(12, 12), Theme::kMutedText);
    return divider;
}

}  // namespace

UILeaderboard& BuildLeaderboard(SceneObject& a_root, std::string_view a_daySid) {
    auto& board = a_root.Add<UILeaderboard>();
    const PopupFrame frame = Popup(board, {.titleSid = "SID_LEADERBOARD", .width = kBoardWidth, .bKeep = true});
    AddHeader(board, frame, a_daySid);

    // The height of 0 is only a start, as FitContent takes it from the rows.
    SceneObject& rows = Group(frame.body, "Rows", Sized(kRowSize.x, 0));
    board.m_rows = rows.Add<Layout>().Column(kRowGap).FitContent();
    // While the layout is off, nothing arranges the rows. Code that adds rows has to switch it on
    // or place them itself.
    board.m_rows->SetEnabled(false);
    board.m_playerView = {"Row", BuildRow};
    board.m_divider = AddDivider(rows);
    return board;
}

}  // namespace Nerin
