/// The floating text of the ad-status monitor. It is dragged about, and is see-through until it is touched.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"

#include <string>
#include <string_view>

namespace mahjong {

class CanvasGroup;
class Text;

class AdStatusMonitorView : public Component, public PressHandler, public DragHandler {
public:
    static constexpr std::string_view NodeName = "ads_status";

    void Build();

    // Called for a click, but not while a drag is under way.
    Action OnClickHandler;
    Action OnDestryHandler;
    // Gets true from OnEnable and false from OnDisable, so its holder can follow whether the
    // monitor is active.
    Callback<bool> OnEnableHandler;

    float Alpha() const;
    void SetAlpha(float alpha);

    const std::string& Info() const;
    // Also resizes the node to the text plus a Gap on each side, which matches the insets that
    // Build gives the text.
    void OnUpdateInfo(std::string info);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override { OnEnableHandler(true); }
    void OnDisable() override;
    void OnDestroy() override { OnDestryHandler(); }
    void OnPanelActivated();

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Text> m_TxtInfo;
    // Set by OnBeginDrag and cleared by OnEndDrag or OnDisable.
    bool m_IsOnDraging = false;
};

} // namespace mahjong
