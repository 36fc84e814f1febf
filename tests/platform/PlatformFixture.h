#pragma once
// A headless game on either distribution line, with the desktop host's
// settings written for the test, and the host calls recorded since a mark.
#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "app/CommandLine.h"
#include "platform/DesktopHost.h"
#include "shell/ShellTestViews.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp::test {

class PlatformFixture : public GameFixture {
 protected:
  virtual bool Chinese() const { return false; }
  // The desktop host's settings file ("" keeps its defaults).
  virtual std::string HostSettings() const { return ""; }

  app::Options MakeOptions() const override {
    app::Options o = GameFixture::MakeOptions();
    if (Chinese()) o.line = "chinese";
    if (!HostSettings().empty()) {
      o.hostFile = TempDir("host") + "/host.json";
      std::ofstream(o.hostFile) << HostSettings();
    }
    return o;
  }
  void SetUp() override {
    GameFixture::SetUp();
    Seconds(1.5f);  // start-up and the host's launch answers
    Mark();
  }

  const HostCallLog& calls() { return game->host().calls(); }
  void Mark() { mark_ = calls().size(); }
  // How many times the host was called exactly so since the mark.
  int Called(const std::string& call) { return CountCalls(calls(), call, mark_); }
  // Every host call since the mark, joined by spaces.
  std::string CallsSinceMark() {
    if (mark_ < calls().first()) ADD_FAILURE() << "the host calls since the mark are no longer all kept";
    std::string s;
    for (size_t i = std::max(mark_, calls().first()); i < calls().size(); ++i) s += (s.empty() ? "" : " ") + calls()[i];
    return s;
  }

 private:
  size_t mark_ = 0;
};

class ChineseLineFixture : public PlatformFixture {
 protected:
  bool Chinese() const override { return true; }
};

}  // namespace lp::test
