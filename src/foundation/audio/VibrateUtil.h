/// The game's haptic responses. Each plays only while the player's vibration switch is on.
#pragma once

namespace mahjong::VibrateUtil {

void OnInit();
void MahjongClickVibrate();
void MahjongMatchVibrate();
void MahjongNotClickVibrate(); ///< A covered tile was touched.
void BtnClickVibrate();
void Vibrate();

} // namespace mahjong::VibrateUtil
