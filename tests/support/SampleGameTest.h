#pragma once

#include "core/Shell.h"
#include "tests/support/GameTest.h"
#include "tests/support/SampleServer.h"

namespace Quillory::Testing {

/// The whole game against the development server. Start() takes it from the splash screen to the home page.
/// `Fixture` is GameTest or a fixture derived from it, whose helpers come along.
template <class Fixture = GameTest>
class SampleGame : public Fixture {
protected:
    void SetUp() override
    {
        this->options.apiUrl = sample.ApiUrl();
        this->options.startWithSplash = true;
    }

    void Start()
    {
        this->Launch();
        ReachHome();
    }

    void ReachHome()
    {
        ASSERT_TRUE(this->WaitUntil([] { return Shell::Instance()->IsHomeOnTop(); }));
        this->Settle();
    }

    /// Clicks, and waits for what follows.
    void Press(const QString& nameOrText)
    {
        this->Click(nameOrText);
        this->Advance(3);
    }

    void OpenTab(int index)
    {
        this->ClickAt({(index + 0.5) / 3, 0.97});
        this->Settle();
    }

    SampleServer sample;
};

using SampleGameTest = SampleGame<>;

} // namespace Quillory::Testing
