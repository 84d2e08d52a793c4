// The wait on GLib's main context: what the context watches is watched by
// the one descriptor the window system waits on.
#include "platform/access/module/context_wait.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

gboolean CountAndRead(gint fd, GIOCondition, gpointer calls) {
  char byte;
  [[maybe_unused]] const ssize_t got = read(fd, &byte, 1);
  ++*static_cast<int*>(calls);
  return G_SOURCE_CONTINUE;
}

bool Readable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, timeoutMs) == 1 && (p.revents & POLLIN) != 0;
}

// A source's descriptor closed, and a new one opened under the same number
// for a new source before the context is gathered again (a peer's
// connection ended and the next one accepted in the same turn): the new
// descriptor wakes the wait when it is readable.
TEST(ContextWait, ADescriptorOpenedUnderAClosedOnesNumberIsWatched) {
  a11y::ContextWait wait;
  ASSERT_GE(wait.Descriptor(), 0);
  int first[2];
  ASSERT_EQ(pipe2(first, O_CLOEXEC), 0);
  int calls = 0;
  const guint firstSource = g_unix_fd_add(first[0], G_IO_IN, CountAndRead, &calls);
  wait.Run();
  ASSERT_FALSE(Readable(wait.Descriptor(), 0));

  g_source_remove(firstSource);
  const int number = first[0];
  close(first[0]);
  close(first[1]);
  int second[2];
  ASSERT_EQ(pipe2(second, O_CLOEXEC), 0);
  ASSERT_EQ(second[0], number) << "the new pipe should take the closed one's numbers";
  const guint secondSource = g_unix_fd_add(second[0], G_IO_IN, CountAndRead, &calls);
  wait.Run();
  EXPECT_FALSE(Readable(wait.Descriptor(), 0));

  ASSERT_EQ(write(second[1], "x", 1), 1);
  EXPECT_TRUE(Readable(wait.Descriptor(), 2000)) << "the wait never woke for the new descriptor";
  wait.Run();
  EXPECT_EQ(calls, 1);

  g_source_remove(secondSource);
  close(second[0]);
  close(second[1]);
  wait.Run();
}

// A source ready at once keeps the descriptor readable until it is
// dispatched: an idle source runs at the next wake, never later.
TEST(ContextWait, AnIdleSourceAddedAfterTheGatheringRunsAtTheNextWake) {
  a11y::ContextWait wait;
  ASSERT_GE(wait.Descriptor(), 0);
  int calls = 0;
  g_idle_add_once([](gpointer counter) { ++*static_cast<int*>(counter); }, &calls);
  g_main_context_wakeup(g_main_context_default());
  EXPECT_TRUE(Readable(wait.Descriptor(), 2000));
  wait.Run();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Readable(wait.Descriptor(), 0));
}

}  // namespace
