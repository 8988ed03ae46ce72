#pragma once

#include "core/Shell.h"
#include "devserver/GameServer.h"
#include "tests/support/GameTest.h"

namespace Quillory::Testing {

/// The whole game against the development server. Start() takes it from the splash screen to the home page.
class SampleGameTest : public GameTest {
protected:
    void SetUp() override
    {
        options.apiUrl = QString::fromStdString(sample.ApiUrl());
        options.startWithSplash = true;
    }

    void Start()
    {
        Launch();
        ASSERT_TRUE(WaitUntil([] { return Shell::Instance()->IsHomeOnTop(); }));
        Settle();
    }

    /// Clicks, and waits for what follows.
    void Press(const QString& nameOrText)
    {
        Click(nameOrText);
        Advance(3);
    }

    void OpenTab(int index)
    {
        ClickAt({(index + 0.5) / 3, 0.97});
        Settle();
    }

    DevServer::GameServer sample{{.dataDir = ScratchPath("server").toStdString()}};
};

} // namespace Quillory::Testing
