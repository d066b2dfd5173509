/// The pieces of the debugger's options panel. Each is made by `Instantiate<T>`.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mahjong {

class Image;
class Text;

class UIComponent : public Component {
public:
    std::int64_t GID() const { return m_GID; }
    std::string ID() const { return std::to_string(m_GID); }

    /// Becomes the parent's last child, at its origin.
    void SetParent(Node& parent) { Owner().SetParent(parent, false).SetLocalPosition({0, 0}); }

    Vec2 Size() const { return Owner().Size(); }
    void SetSize(Vec2 size) { Owner().SetSize(size); }

    virtual void Refresh() {}

protected:
    void SetGID(std::int64_t id) { m_GID = id; }

private:
    std::int64_t m_GID = 0;
};

class VButton : public UIComponent {
public:
    void Build();

    Action OnClicked;

    const std::string& Label() const;
    void SetLabel(std::string label);
    Color GetColor() const;
    void SetColor(Color color);
    void SetLabelColor(Color color);

private:
    Ref<Image> m_Image;
    Ref<Text> m_Label;
};

class VLabel : public UIComponent {
public:
    void Build();

    const std::string& GetText() const;
    void SetText(std::string text);
    void SetColor(Color color);
    void SetAlign(Align align);

    float PreferredWidth() const;  ///< Unwrapped.
    float PreferredHeight() const; ///< At the label's width.

private:
    Ref<Text> m_Label;
};

class UITabItem : public UIComponent {
public:
    void Build();
    void InitWithData(std::int64_t id, std::string label);

    Callback<std::string> OnClicked; ///< With the tab's name.
    Callback<UITabItem&> OnRecycle;

    const std::string& Label() const { return m_Btn->Label(); }
    void SetLabel(std::string label) { m_Btn->SetLabel(std::move(label)); }
    bool IsSelected() const { return m_IsSelected; }
    void SetSelected(bool isSelected);

    void Refresh() override;
    void Dispose();

private:
    void OnTabClickedEvent();

    Ref<VButton> m_Btn;
    bool m_IsSelected = false;
};

/// A row: the option's name, its content, and on the right its buttons and labels.
class UIOptionItem : public UIComponent {
public:
    void Build();
    void InitWithData(std::int64_t id, std::string name);

    Callback<UIOptionItem&> OnRecycle;

    /// The parent of its buttons and labels.
    Node& Root() const { return *m_Root; }
    void AddChild(Node& child) { m_Children.emplace_back(child); }
    void ClearChildren();

    const std::string& Label() const { return m_Label->GetText(); }
    void SetLabel(std::string label) { m_Label->SetText(std::move(label)); }

    /// A very long content is shown cut short.
    const std::string& Content() const { return m_Content->GetText(); }
    void SetContent(std::string_view content);

    /// A clickable row shows nothing but its button.
    void SetClickable(bool isClickable);

    /// Shares the row's width out among what it holds now, and makes it as high as that needs.
    void Arrange();

    /// Shades it by its place in the list.
    void Refresh() override;
    void Dispose();

private:
    Vec2 SizeWidgets();

    Ref<Node> m_Root;
    Ref<VLabel> m_Label;
    Ref<VLabel> m_Content;
    Ref<Image> m_BgImage;
    std::vector<Ref<Node>> m_Children;
    bool m_IsClickable = false;
};

} // namespace mahjong
