#pragma once

// Threads that work on items one at a time and hand them back in the order they came: the
// caller adds items and takes back the oldest once it is done, and so keeps as many in flight
// as it likes. The work function and whatever it reads are shared by the threads, so they
// must be safe to call at once (values and data that no one changes).

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quillet {

template <typename Item>
class OrderedWorkers {
 public:
  using Work = std::function<void(Item&)>;

  OrderedWorkers(std::size_t threads, Work work) : work_(std::move(work)) {
    threads_.reserve(threads);
    for (std::size_t k = 0; k < threads; ++k) threads_.emplace_back([this] { WorkOn(); });
  }
  // Items not yet taken are dropped; the threads finish the ones they hold.
  ~OrderedWorkers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    work_ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  OrderedWorkers(const OrderedWorkers&) = delete;
  OrderedWorkers& operator=(const OrderedWorkers&) = delete;

  void Add(Item item) {
    {
      const std::lock_guard lock(mutex_);
      slots_.push_back({std::move(item), false});
    }
    work_ready_.notify_one();
  }

  std::size_t InFlight() const {
    const std::lock_guard lock(mutex_);
    return slots_.size();
  }

  // Whether the oldest item is done; false when there is none.
  bool OldestDone() const {
    const std::lock_guard lock(mutex_);
    return !slots_.empty() && slots_.front().done;
  }

  // Waits until the oldest item is done and takes it out. There must be one.
  Item TakeOldest() {
    std::unique_lock lock(mutex_);
    item_done_.wait(lock, [this] { return slots_.front().done; });
    Item item = std::move(slots_.front().item);
    slots_.pop_front();
    --next_;  // it was taken, being done
    return item;
  }

 private:
  struct Slot {
    Item item;
    bool done;
  };

  void WorkOn() {
    std::unique_lock lock(mutex_);
    for (;;) {
      work_ready_.wait(lock, [this] { return stopping_ || next_ < slots_.size(); });
      if (stopping_) return;
      // The slots before next_ are taken; a deque keeps an element where it is while others
      // are added at the back or taken from the front.
      Slot& slot = slots_[next_];
      ++next_;
      lock.unlock();
      work_(slot.item);
      lock.lock();
      slot.done = true;
      item_done_.notify_all();
    }
  }

  Work work_;
  mutable std::mutex mutex_;
  std::condition_variable work_ready_;
  std::condition_variable item_done_;
  std::deque<Slot> slots_;
  std::size_t next_ = 0;  // the first slot no thread has taken
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace quillet
