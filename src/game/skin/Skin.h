/// The kit that every screen is built from. A layout includes this one header and reads as a list of what is on screen:
///
///     void ExitDialog::Build()
///     {
///         Node& body = Skin::AddDialog(*this, {880, 760}, "k_exit_title");
///         m_BtnClose = Skin::AddCloseButton(body);
///         Skin::AddLabel(body, "question", "k_exit_des", Skin::Body, {0, 110, 700, 180});
///         m_BtnCancel = Skin::AddButton(body, "m_BtnCancel", "k_cancel", Skin::Green, {0, -70, 560, 150});
///         m_BtnExit = Skin::AddButton(body, "m_BtnExit", "k_exit", Skin::Paper, {0, -230, 560, 150}, "icons/exit");
///     }
///
/// Calls take the parent, the new node's name, what to show and a `Place`, in that order. What is added later is drawn
/// over what was added before. A text that starts with "k_" is a localisation key; any other is shown as it is.
///
/// Sprites, with their sizes in canvas units ("sliced" ones take any size):
///
///     skin/    sliced:  dialog, panel_wood, plaque (130 high), top_bar, ribbon (170 high), toast, bubble, input
///                       card, card_gold (current), card_green (ready), card_done (spent), inset, inset_dark
///                       button_<colour>, tab_on, tab_off, pill, pill_paper (72 high), badge, badge_green
///                       bar_track, bar_fill, bar_fill_gold, selection (12 larger all round), rounded (white)
///              fixed:   round_<colour> (160), close, red_dot, divider (640 x 32), corner (top left), circle (white)
///                       bubble_tail, head_frame, switch_on, switch_off, switch_knob
///              colours: green, gold, red, wood, paper, disabled
///     icons/   cream (128):    back, home, settings, close, plus, play, retry, undo, shuffle, exit, wrench, sound,
///                              music, vibration, highlight, auto_fit, help, mail, document, shield,
///                              arrow_<left|right|up|down>
///              coloured (128): check, lock, hint, video, clock, pencil, flame, medal_<1..3>
///              coloured (160): theme, trophy, calendar, tasks, gift, leaderboard, star_on, star_off
///              large (280):    prop_hint, prop_shuffle
///     effects/ white, for tinting: glow, rays, ring, streak, spark, star, confetti; coloured: petal, shard, coin
///     heads/   head_<0..7>
///     chests/  closed_<colour>, open_<colour> (180); colours: wood, green, blue, purple, red
#pragma once

// IWYU pragma: begin_exports
#include "game/skin/Basics.h"
#include "game/skin/Buttons.h"
#include "game/skin/Effects.h"
#include "game/skin/Frames.h"
#include "game/skin/Rewards.h"
#include "game/skin/Style.h"
#include "game/skin/Widgets.h"
// IWYU pragma: end_exports
