/// An environment variable set, or unset, for as long as the object lives.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace mahjong {

class ScopedVariable {
public:
    /// Unsets the variable when `value` is null.
    ScopedVariable(const char* name, const char* value) : m_Name(name)
    {
        if (const char* old = std::getenv(name))
            m_Old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_Old)
            setenv(m_Name, m_Old->c_str(), 1);
        else
            unsetenv(m_Name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

} // namespace mahjong
