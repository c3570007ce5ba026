#pragma once

#include <functional>
#include <utility>

// What a window builds only when it is first shown, or first asked for: its pages, grids or
// lists that nothing reads before. Every window is created at start-up and lives for the run,
// but most are never opened in a session; the controls they would build (and the style data
// Qt polishes into every widget of a window at the first event after its creation) are what
// start-up time and the idle program's memory go into.
//
// The window keeps one, builds its frame (title, menus, what other windows call) in its
// constructor and the rest in the build step, calls Build() from its setVisible(true) override
// and from every member that needs the built parts. The build runs once; a member that needs no
// built part keeps working on the window's own data.
class TDeferredBuild {
public:
    explicit TDeferredBuild(std::function<void()> build) : m_build(std::move(build)) {}
    TDeferredBuild(const TDeferredBuild&) = delete;
    TDeferredBuild& operator=(const TDeferredBuild&) = delete;

    // Runs the build step the first time; later calls (and calls made while it runs) do nothing.
    void Build() {
        if (m_built)
            return;
        m_built = true;
        m_build();
    }
    bool Built() const { return m_built; }

private:
    std::function<void()> m_build;
    bool m_built = false;
};
