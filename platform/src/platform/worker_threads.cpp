/*
 * Starts POSIX threads with a chosen stack size, either detached or kept in a WorkerGroup for
 * joining. Both paths go through create, which moves the body to the heap and passes its pointer
 * to the thread. There run_body takes it back, runs it and deletes it.
 */
#include "platform/worker_threads.h"

#include <pthread.h>

#include <cstring>
#include <memory>
#include <type_traits>

namespace ov::platform {
namespace {

// The group stores handles as unsigned long, so the cast in join_all must be exact.
static_assert(std::is_same_v<pthread_t, unsigned long>,
              "the group keeps pthread_t as unsigned long");

void* run_body(void* arg) {
    std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(arg));
    (*body)();
    return nullptr;
}

Failure error_text(int code) {
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not live in the buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return {text};
}

// Creates the thread; the body's ownership passes to the thread only when creation succeeds.
Checked<void> create(std::function<void()> body, std::size_t stack_bytes, bool detached,
                     pthread_t& thread) {
    pthread_attr_t attr;
    if (int rc = pthread_attr_init(&attr)) return error_text(rc);
    int rc = pthread_attr_setstacksize(&attr, stack_bytes);
    if (rc == 0 && detached) rc = pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    // Until release, the unique_ptr owns the body, so any failure deletes it unrun, e.g. a stack
    // size below the system minimum.
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    if (rc == 0) rc = pthread_create(&thread, &attr, run_body, owned.get());
    pthread_attr_destroy(&attr);
    if (rc != 0) return error_text(rc);
    owned.release();
    return {};
}

}  // namespace

Checked<void> spawn_detached(std::function<void()> body, std::size_t stack_bytes) {
    pthread_t thread;
    return create(std::move(body), stack_bytes, /*detached=*/true, thread);
}

WorkerGroup::~WorkerGroup() {
    join_all();
}

Checked<void> WorkerGroup::start(std::function<void()> body, std::size_t stack_bytes) {
    pthread_t thread;
    OV_CHECK(create(std::move(body), stack_bytes, /*detached=*/false, thread));
    threads_.push_back(thread);
    return {};
}

void WorkerGroup::join_all() {
    // Clearing the list keeps the destructor from joining threads already joined by an explicit
    // call.
    for (unsigned long thread : threads_) pthread_join(static_cast<pthread_t>(thread), nullptr);
    threads_.clear();
}

}  // namespace ov::platform
