// Local notifications kept in the data folder: replacing by id, cancelling,
// delivery when due through a presenter or only on record, and a damaged file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/notifications/LocalNotifications.h"
#include "tests/engine/TestSupport.h"

namespace {

using platform::LocalNotifications;
using platform::PendingNotification;

// Stands in for the system's notification service. It writes into a vector owned by the fixture,
// because the presenter itself is handed over to LocalNotifications and the test keeps no pointer
// to it.
class RecordingPresenter : public platform::INotificationPresenter {
 public:
  explicit RecordingPresenter(bool available, std::vector<PendingNotification>* shown)
      : available_(available), shown_(shown) {}
  bool Available() override { return available_; }
  void Show(const PendingNotification& n) override { shown_->push_back(n); }

 private:
  bool available_;
  std::vector<PendingNotification>* shown_;
};

platform::NotificationChannel Channel() {
  platform::NotificationChannel c;
  c.id = "korvizolt";
  c.name = "Channel";
  c.description = "Reminders";
  return c;
}

// Carries the same channel id as Channel; Schedule returns false while no channel is registered.
PendingNotification Note(int id, int64_t at, const char* title = "t") {
  return PendingNotification{id, "korvizolt", title, "b", at};
}

class LocalNotificationsTest : public ::testing::Test {
 protected:
  std::string File() const { return (std::filesystem::path(dir.path()) / LocalNotifications::kFileName).string(); }
  testsupport::TempDir dir;
  std::vector<PendingNotification> shown;
};

TEST_F(LocalNotificationsTest, ASecondScheduleOfAnIdReplacesTheFirstAndTheFileShowsIt) {
  LocalNotifications n(File(), nullptr);
  EXPECT_FALSE(n.Schedule(Note(1, 100))) << "no channel registered yet";
  n.RegisterChannel(Channel());
  EXPECT_TRUE(n.Schedule(Note(1, 100, "first")));
  EXPECT_TRUE(n.Schedule(Note(2, 300)));
  EXPECT_TRUE(n.Schedule(Note(1, 200, "later")));
  ASSERT_EQ(n.Pending().size(), 2u);
  const auto stored = LocalNotifications::ReadPending(File());
  ASSERT_EQ(stored.size(), 2u);
  // Replacing an id also moves it to the end: id 1 was scheduled first but now stands behind id 2.
  EXPECT_EQ(stored[1], Note(1, 200, "later"));
  // An id that is not pending gives false and changes nothing.
  EXPECT_FALSE(n.Cancel(7));
  EXPECT_TRUE(n.Cancel(2));
  // A new run reads the same state.
  LocalNotifications again(File(), nullptr);
  EXPECT_EQ(again.Pending(), (std::vector<PendingNotification>{Note(1, 200, "later")}));
  EXPECT_EQ(again.Channels().size(), 1u);
}

TEST_F(LocalNotificationsTest, DueNotificationsAreShownWhenAServiceIsThereElseOnlyRecorded) {
  for (bool available : {true, false}) {
    SCOPED_TRACE(available);
    shown.clear();
    // Pending entries are loaded from the file, so the first round's leftover, id 3, would
    // otherwise turn up in the second.
    std::filesystem::remove(File());
    LocalNotifications n(File(), std::make_unique<RecordingPresenter>(available, &shown));
    n.RegisterChannel(Channel());
    n.Schedule(Note(1, 200));
    // Scheduled out of time order, so the delivery order below must come from the times.
    n.Schedule(Note(2, 100));
    n.Schedule(Note(3, 500));
    EXPECT_EQ(n.DeliverDue(99), 0);
    // A time equal to the given one counts as due: 100 and 200 are delivered, 500 stays pending.
    EXPECT_EQ(n.DeliverDue(200), 2);
    EXPECT_EQ(n.Pending().size(), 1u);
    ASSERT_EQ(n.Delivered().size(), 2u);
    EXPECT_EQ(n.Delivered()[0].id, 2);  // oldest first
    EXPECT_EQ(shown.size(), available ? 2u : 0u);
    // Without a service the two still count as delivered, but none as shown.
    EXPECT_EQ(n.ShownCount(), available ? 2 : 0);
  }
}

TEST_F(LocalNotificationsTest, ADamagedFileIsReportedAndReplaced) {
  {
    std::ofstream(File()) << R"({"pending":[{"id":"one"}]})";
  }
  // The id is a text where a number belongs. The static read throws on that, while the constructor
  // below starts with an empty list.
  EXPECT_THROW(LocalNotifications::ReadPending(File()), std::runtime_error);
  LocalNotifications n(File(), nullptr);
  EXPECT_TRUE(n.Pending().empty());
  n.RegisterChannel(Channel());
  n.Schedule(Note(1, 5));
  // The Schedule call has written a readable file over the damaged one.
  EXPECT_EQ(LocalNotifications::ReadPending(File()).size(), 1u);
}

}  // namespace
