/// Base of the objects that the engine owns one of, and that free functions such as `Input::HitTest` stand in front of.
#pragma once

#include <stdexcept>

namespace mahjong {

template <class T>
class EnginePart {
public:
    EnginePart(const EnginePart&) = delete;
    EnginePart& operator=(const EnginePart&) = delete;

    static T& Current()
    {
        if (!s_Current)
            throw std::logic_error("no engine is running");
        return static_cast<T&>(*s_Current);
    }

protected:
    EnginePart()
    {
        if (s_Current)
            throw std::logic_error("an engine is running already");
        s_Current = this;
    }
    ~EnginePart() { s_Current = nullptr; }

private:
    static inline EnginePart* s_Current = nullptr;
};

} // namespace mahjong
