// CallInstanceEvent with a null event record, against every deliverable loaded as the
// host loads it: for every script id and every event code (the ones the modules
// answer and one they do not), the answer is EVT_RESULT_CONTINUE and the module makes
// no host call at all; no handler runs, so none may read the record. An illegal id is
// still reported first, exactly as with a record.
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "module_loader.h"
#include "recording_host.h"

namespace {

std::vector<std::string> module_names() {
    std::vector<std::string> names;
    std::stringstream list(KAVRIN_MODULE_NAMES);
    for (std::string name; std::getline(list, name, ',');) names.push_back(name);
    return names;
}

const int event_codes[] = {EVT_COLLIDE,     EVT_LEVELSTART, EVT_DESTROY,        EVT_TIMER,
                           EVT_SAVESTATE,   EVT_RESTORESTATE, EVT_PLAYER_RESPAWN, EVT_PLAYER_DIES,
                           0x999 /* no module answers it */};

class NullRecord : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        hostsim::reset();
        ASSERT_TRUE(module_.load(std::string(HOSTSIM_MODULE_DIR) + "/" + hostsim::module_file_name(GetParam())))
            << module_.error();
        hostsim::fill_module_init(&init_, nullptr);
        ASSERT_EQ(x().InitializeDLL(&init_), 1);
        // ids are 0 .. count - 1: the first id that makes no instance ends them
        for (void* p; (p = x().CreateInstance(int(instances_.size()))) != nullptr;) instances_.push_back(p);
        hostsim::take_trace();
        ASSERT_FALSE(instances_.empty());
    }
    void TearDown() override {
        for (size_t id = 0; id < instances_.size(); ++id) x().DestroyInstance(int(id), instances_[id]);
        if (module_.loaded()) x().ShutdownDLL();
        module_.unload();
    }
    const hostsim::ModuleExports& x() const { return module_.exports(); }

    hostsim::LoadedModule module_;
    tKAVRINModuleInit init_{};
    std::vector<void*> instances_;
};

TEST_P(NullRecord, EveryScriptAnswersEveryCodeWithoutAHostCall) {
    for (size_t id = 0; id < instances_.size(); ++id)
        for (int code : event_codes) {
            SCOPED_TRACE("script " + std::to_string(id) + ", code " + std::to_string(code));
            EXPECT_EQ(x().CallInstanceEvent(int(id), instances_[id], code, nullptr), EVT_RESULT_CONTINUE);
            EXPECT_EQ(hostsim::take_trace(), "");
        }
}

TEST_P(NullRecord, AnIllegalIdIsReportedAsWithARecord) {
    const int count = int(instances_.size());
    for (int id : {-1, count}) {
        SCOPED_TRACE(id);
        tKAVRINEventInfo info{};
        EXPECT_EQ(x().CallInstanceEvent(id, nullptr, EVT_COLLIDE, &info), EVT_RESULT_CONTINUE);
        const std::string with_record = hostsim::take_trace();
        EXPECT_EQ(x().CallInstanceEvent(id, nullptr, EVT_COLLIDE, nullptr), EVT_RESULT_CONTINUE);
        EXPECT_EQ(hostsim::take_trace(), with_record);
    }
}

INSTANTIATE_TEST_SUITE_P(Deliverables, NullRecord, testing::ValuesIn(module_names()),
                         [](const testing::TestParamInfo<std::string>& p) {
                             std::string name = p.param;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
