/*
 * Wires the exit dialog's buttons: the close and cancel buttons both just close it, and only
 * m_BtnExit requests the quit.
 */
#include "game/screens/ExitDialog.h"

#include "engine/Engine.h"
#include "foundation/widgets/ButtonTouchEffect.h"

namespace mahjong {

void ExitDialog::OnShow(const PanelParams&)
{
    m_BtnClose->AddListener(Bind(this, &UIBase::CloseSelfUI));
    m_BtnExit->AddListener(&RequestQuit);
    m_BtnCancel->AddListener(Bind(this, &UIBase::CloseSelfUI));
}

} // namespace mahjong
