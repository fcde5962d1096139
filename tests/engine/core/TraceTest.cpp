/*
 * Captures the standard error stream to check that warnings and errors reach it at all times, and
 * info and traces only while they are switched on.
 */
#include <gtest/gtest.h>

#include "engine/core/Trace.h"

using namespace engine;

namespace {

std::string TerminalWith(bool showsTraces) {
  ShowTraces(showsTraces);
  testing::internal::CaptureStderr();
  Log::Info("a");
  Trace("b");
  Log::Warning("c");
  Log::Error("d");
  ShowTraces(false);
  return testing::internal::GetCapturedStderr();
}

TEST(TraceTest, TheTerminalShowsOnlyWhatWentWrongUnlessAsked) {
  EXPECT_EQ(TerminalWith(false), "warning: c\nerror: d\n");
  EXPECT_EQ(TerminalWith(true), "info: a\nerror: b\nwarning: c\nerror: d\n");
}

}  // namespace
