#include "engine/ui/Control.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace mahjong {

void Control::OnCreate()
{
    if (Graphic* graphic = Owner().Get<Graphic>())
        graphic->SetHitTarget(true);
}

// Only now is it certain that the node's own graphic is not still to be added.
void Control::OnStart()
{
    MakeHittable(Owner());
}

void MakeHittable(Node& node)
{
    if (Graphic* graphic = node.Get<Graphic>())
        graphic->SetHitTarget(true);
    else
        node.Add<HitArea>();
}

} // namespace mahjong
