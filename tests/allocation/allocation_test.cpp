// Every way an allocation can fail in a module, driven through the allocation hook:
// script instances, the message table (entry, name and text of each message), the
// robot list's nodes and the destroy-all-robots request. Each must leave the module
// working; in the native build LeakSanitizer checks after each that nothing leaked.
#include <string>
#include <vector>

#include "allocation.h"
#include "exports.h"
#include "message_table.h"
#include "recording_host_test.h"
#include "test_module.h"
#include "trellanfuncs.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define KAVRIN_LEAK_CHECK 1
#endif

namespace {

class AllocationFailure : public RecordingHostTest {
protected:
    void TearDown() override {
        kavrin_fail_allocation(0);
        KillRobotList.clear();
        ClearMessageList();
    }

    // Only where there is a leak checker (the native build); win32 runs the same
    // paths for their behaviour alone.
    static void expect_no_leaks() {
#if KAVRIN_LEAK_CHECK
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "LeakSanitizer found a leak (report above)";
#endif
    }

    static std::vector<int> spared_handles() {
        std::vector<int> handles;
        for (tKillRobotListNode* node = KillRobotList.list; node != nullptr; node = node->next)
            handles.push_back(node->item.objhandle);
        return handles;
    }
};

TEST_F(AllocationFailure, CreateInstanceAnswersNullSilentlyAndTheNextOneWorks) {
    for (int id : {0, 1, 3}) {
        SCOPED_TRACE(testing::Message() << "script id " << id);
        kavrin_fail_allocation(1);
        EXPECT_EQ(CreateInstance(id), nullptr);
        EXPECT_EQ(trace(), "");
        void* instance = CreateInstance(id);
        ASSERT_NE(instance, nullptr);
        DestroyInstance(id, instance);
        EXPECT_EQ(trace(), "");
    }
    expect_no_leaks();
}

// A message needs three allocations: its entry, its name, its text.
TEST_F(AllocationFailure, AFailedAddKeepsTheTableAndFreesWhatItHadTaken) {
    const char* const parts[] = {"entry", "name", "text"};
    for (int nth = 1; nth <= 3; ++nth) {
        SCOPED_TRACE(testing::Message() << "failing the " << parts[nth - 1]);
        InitMessageList();
        ASSERT_EQ(AddMessageToList("Door", "The door opens"), 1);
        kavrin_fail_allocation(nth);
        EXPECT_EQ(AddMessageToList("Key", "A key"), 0);
        EXPECT_EQ(num_messages, 1);
        EXPECT_STREQ(GetMessage("Door"), "The door opens");
        EXPECT_STREQ(GetMessage("Key"), "*Message Not Found*");
        expect_no_leaks();
        EXPECT_EQ(AddMessageToList("Key", "A key"), 1);  // the failure was that one allocation
        EXPECT_STREQ(GetMessage("Key"), "A key");
        ClearMessageList();
        EXPECT_EQ(num_messages, 0);
        expect_no_leaks();
    }
}

// Through InitializeDLL: each of the nine allocations of a three-message file fails
// in turn; that message is missing, the others are read and bound, and ShutdownDLL
// frees them all.
TEST_F(AllocationFailure, AMessageFileReadWithAFailedAllocationLosesOnlyThatMessage) {
    const char* const names[] = {"Hello", "Other", "Missing"};
    for (int nth = 1; nth <= 9; ++nth) {
        int lost = (nth - 1) / 3;
        SCOPED_TRACE(testing::Message() << "allocation " << nth << ", losing " << names[lost]);
        bind("testmod.dll");
        hostsim::world().message_files["testmod.msg"] = "Hello=Hi there\nOther=Elsewhere\nMissing=Found after all\n";
        kavrin_fail_allocation(nth);
        EXPECT_EQ(InitializeDLL(&module_init_), 1);
        EXPECT_EQ(num_messages, 2);
        EXPECT_STREQ(GetMessage(names[lost]), "*Message Not Found*");
        EXPECT_STREQ(GetMessage("Other"), lost == 1 ? "*Message Not Found*" : "Elsewhere");
        // the level data binding resolved its two message names against what was read
        EXPECT_STREQ(Message_strings[0], lost == 0 ? "*Message Not Found*" : "Hi there");
        EXPECT_STREQ(Message_strings[1], lost == 2 ? "*Message Not Found*" : "Found after all");
        ShutdownDLL();
        EXPECT_EQ(num_messages, 0);
        expect_no_leaks();
    }
}

TEST_F(AllocationFailure, ARobotListNodeThatCannotBeMadeDropsOnlyThatException) {
    aDestroyAllRobotsInit();
    aDestroyAllRobotsSpareHandle(101);
    aDestroyAllRobotsSpareHandle(102);
    kavrin_fail_allocation(1);
    aDestroyAllRobotsSpareHandle(103);
    aDestroyAllRobotsSpareHandle(104);
    EXPECT_EQ(spared_handles(), (std::vector<int>{101, 102, 104}));
    expect_no_leaks();
    aDestroyAllRobotsEnd();
    EXPECT_EQ(trace(), lines({"MSafe_CallFunction(MSAFE_OBJECT_DESTROY_ROBOTS_EXCEPT {count=3, "
                              "list=[handle 101, handle 102, handle 104]})"}));
    EXPECT_EQ(KillRobotList.list, nullptr);
    expect_no_leaks();
}

TEST_F(AllocationFailure, NoArrayForTheRequestSendsNothingAndKeepsTheListForTheNextEnd) {
    aDestroyAllRobotsInit();
    aDestroyAllRobotsSpareHandle(7);
    aDestroyAllRobotsSpareHandle(8);
    kavrin_fail_allocation(1);
    aDestroyAllRobotsEnd();
    EXPECT_EQ(trace(), "");
    EXPECT_EQ(spared_handles(), (std::vector<int>{7, 8}));
    expect_no_leaks();
    aDestroyAllRobotsEnd();
    EXPECT_EQ(trace(), lines({"MSafe_CallFunction(MSAFE_OBJECT_DESTROY_ROBOTS_EXCEPT {count=2, list=[handle 7, handle 8]})"}));
    EXPECT_EQ(KillRobotList.list, nullptr);
    expect_no_leaks();
}

}  // namespace
