/*
 * Holds the shared parts from which the testers' tools are built: a canvas, a plate, shortened
 * text and a node that survives scene changes.
 */
#include "services/debugger/DebuggerLook.h"

#include "core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"

namespace mahjong::DebuggerLook {

void AddCanvas(Node& root, Layer layer)
{
    root.Add<Canvas>(ReferenceSize, int(layer));
}

Image& AddPlate(Node& node, Color color)
{
    return node.Add<Image>(Resources::LoadSprite("debugger/plate"), color);
}

std::string Shortened(std::string_view text, std::size_t longest)
{
    std::size_t end = 0;
    // Steps by whole code points, so the cut cannot split a multi-byte character. With a limit of
    // 3, "abcd" becomes "abc…", while "abc" ends exactly at its size and gets no ellipsis.
    for (std::size_t count = 0; count < longest && end < text.size(); ++count)
        NextCodePoint(text, end);
    return std::string(text.substr(0, end)) + (end < text.size() ? "…" : "");
}

Node* LoadPersistent(std::string_view path, std::string name)
{
    const Template* build = Resources::LoadTemplate(path);
    if (!build)
        return nullptr;
    Node& root = Instantiate(*build, Scene::Current().Root(), std::move(name));
    root.KeepAcrossScenes();
    return &root;
}

} // namespace mahjong::DebuggerLook
