#pragma once

namespace app {

// Puts a stand-in for T in place for as long as it lives and brings back the one before it
// when it goes, so overrides nest. The program asks current() and falls back to its own when
// none is in place; the tests put their scripted ones in place this way.
template<class T>
class ScopedOverride
{
public:
    explicit ScopedOverride(T &replacement)
        : m_previous(s_current)
    {
        s_current = &replacement;
    }
    ~ScopedOverride() { s_current = m_previous; }
    ScopedOverride(const ScopedOverride &) = delete;
    ScopedOverride &operator=(const ScopedOverride &) = delete;

    // The one in place; null when none is.
    static T *current() { return s_current; }

private:
    static inline T *s_current = nullptr;
    T *m_previous;
};

} // namespace app
