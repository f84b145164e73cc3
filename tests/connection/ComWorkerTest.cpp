/*
 * Runs tasks on a worker over a fake automation backend and checks their order, how a timed wait
 * ends, and shutdown with a task still hanging. The fixture starts a worker for each test and owns
 * a gate on which tasks block to imitate a hung call. A result that a task may write after its
 * waiter gave up lives behind a shared pointer, so the late write still has a valid target.
 */
#include <atomic>
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "connection/ComWorker.h"
#include "connection/FakeAutomation.h"

using namespace CreatureConnection;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

namespace
{

struct WorkerTest : testing::Test
{
    void SetUp() override
    {
        worker = OLEConnection::Worker::Start(backend);
        ASSERT_TRUE(worker);
    }
    void TearDown() override
    {
        // Opened before the shutdown so that a task still blocked on the gate can return and the
        // thread can end. A test may have opened it already, so Gate has to accept a second Open.
        gate.Open();
        // Null when SetUp failed to start a worker or the test has released it.
        if (worker)
            worker->Shutdown(5000);
        EXPECT_TRUE(backend->WaitForEnd());
    }

    std::shared_ptr<FakeAutomationBackend> backend = std::make_shared<FakeAutomationBackend>();
    std::shared_ptr<OLEConnection::Worker> worker;
    Gate gate;
};

} // namespace

TEST_F(WorkerTest, tasks_run_one_at_a_time_in_posting_order)
{
    auto order = std::make_shared<std::vector<int>>();
    for (int i = 1; i <= 5; ++i)
        worker->Post([order, i](ComSession&) { order->push_back(i); });
    // Waiting for the last task is enough: tasks run in posting order, so the five before it are
    // done and the vector can be read without a lock.
    EXPECT_EQ(worker->PostAndWait([order](ComSession&) { order->push_back(6); }, 5000),
              TaskWaitResult::Completed);
    EXPECT_EQ(*order, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(WorkerTest, a_task_behind_a_hung_one_is_taken_out_and_never_runs)
{
    worker->Post([this](ComSession&) { gate.Wait(); });
    auto ran = std::make_shared<std::atomic<bool>>(false);
    const auto start = steady_clock::now();
    EXPECT_EQ(worker->PostAndWait([ran](ComSession&) { *ran = true; }, 1000), TaskWaitResult::TimedOutQueued);
    EXPECT_GE(steady_clock::now() - start, milliseconds(1000));
    EXPECT_LT(steady_clock::now() - start, milliseconds(5000));

    gate.Open();
    // An empty task serves as a barrier. Had the timed-out task stayed in the queue, it would run
    // before this one, so its flag is settled here.
    EXPECT_EQ(worker->PostAndWait([](ComSession&) {}, 5000), TaskWaitResult::Completed);
    EXPECT_FALSE(*ran);
}

TEST_F(WorkerTest, a_task_that_overruns_finishes_into_its_shared_record)
{
    auto record = std::make_shared<std::atomic<int>>(0);
    // The task has already started, so the timeout can't take it out of the queue; it is reported
    // as running and left to finish.
    EXPECT_EQ(worker->PostAndWait(
                  [this, record](ComSession&)
                  {
                      gate.Wait();
                      *record = 42;
                  },
                  200),
              TaskWaitResult::TimedOutRunning);
    EXPECT_EQ(*record, 0);
    gate.Open();
    EXPECT_EQ(worker->PostAndWait([](ComSession&) {}, 5000), TaskWaitResult::Completed);
    EXPECT_EQ(*record, 42);
}

TEST_F(WorkerTest, shutdown_discards_queued_tasks_and_leaves_a_hung_one)
{
    Gate started;
    worker->Post(
        [this, &started](ComSession&)
        {
            started.Open();
            gate.Wait();
        });
    // Makes sure the first task is running. Without this, the shutdown could discard it from the
    // queue like the second one.
    started.Wait();
    auto ran = std::make_shared<std::atomic<bool>>(false);
    worker->Post([ran](ComSession&) { *ran = true; });
    const auto start = steady_clock::now();
    worker->Shutdown(200);
    EXPECT_LT(steady_clock::now() - start, milliseconds(2000));
    EXPECT_EQ(backend->uninitialized, 0) << "the hung task is still running";

    // The detached thread ends once its task returns, and the discarded task never ran.
    gate.Open();
    EXPECT_TRUE(backend->WaitForEnd());
    EXPECT_FALSE(*ran);
    worker.reset();
}

TEST(ComWorker, the_session_is_not_uninitialised_when_initialising_failed)
{
    auto backend = std::make_shared<FakeAutomationBackend>();
    backend->initResult = static_cast<HResult>(0x80010106u);
    auto worker = OLEConnection::Worker::Start(backend);
    ASSERT_TRUE(worker);
    HResult seen = 0;
    // Tasks still run after a failed initialisation and learn of it from session.initResult.
    EXPECT_EQ(worker->PostAndWait([&seen](ComSession& session) { seen = session.initResult; }, 5000),
              TaskWaitResult::Completed);
    EXPECT_EQ(seen, static_cast<HResult>(0x80010106u));
    worker->Shutdown(5000);
    // COM wants an uninitialise only for an initialise that succeeded.
    EXPECT_EQ(backend->uninitialized, 0);
}
