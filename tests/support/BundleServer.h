/*
 * Serves HTTP from a thread of its own, answering out of a route table that the test thread edits
 * under the same mutex. A stalled request sleeps on a condition variable, which releases the
 * mutex, so the test can still change routes and read hit counts. Serve, Release and the
 * destructor wake the sleepers.
 */
#pragma once
// A loopback HTTP server for download tests: each path answers what the test set,
// fails, or stalls (holds the request open until Release or the end of the test).
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class BundleServer {
 public:
  BundleServer() {
    server_.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string path = "/" + std::string(req.matches[1]);
      std::unique_lock<std::mutex> g(lock_);
      // Counted before any stall, so a test can see that a request has arrived while it is still
      // held.
      ++hits_[path];
      auto it = routes_.find(path);
      if (it == routes_.end()) {
        res.status = 404;
        return;
      }
      if (it->second.stall) {
        // Looks the route up afresh on each wake-up, because Serve may have replaced it during the
        // wait.
        wake_.wait(g, [&] { return stopping_ || !routes_[path].stall; });
        if (stopping_) {
          res.status = 503;
          return;
        }
      }
      // Read after the wait, so a stalled request gets the body served in the meantime.
      const Route& r = routes_[path];
      res.status = r.status;
      res.set_content(r.body, "application/octet-stream");
    });
    // The system picks a free port, and it is known before the thread starts, so Url() is valid
    // once the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~BundleServer() {
    {
      std::lock_guard<std::mutex> g(lock_);
      // Set and announced before the server stops: a handler still waiting on a stall would
      // otherwise keep join() from returning.
      stopping_ = true;
    }
    wake_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  void Serve(const std::string& path, std::string body, int status = 200) {
    {
      std::lock_guard<std::mutex> g(lock_);
      routes_[path] = Route{status, std::move(body), false};
    }
    wake_.notify_all();
  }
  // Requests of the path wait without answering until Serve or Release.
  void Stall(const std::string& path) {
    std::lock_guard<std::mutex> g(lock_);
    // A path not served before gets a default route, so after Release it answers 200 with an empty
    // body; a served one keeps its answer.
    routes_[path].stall = true;
  }
  void Release(const std::string& path) {
    {
      std::lock_guard<std::mutex> g(lock_);
      routes_[path].stall = false;
    }
    wake_.notify_all();
  }
  int Hits(const std::string& path) {
    std::lock_guard<std::mutex> g(lock_);
    return hits_[path];
  }

 private:
  struct Route {
    int status = 200;
    std::string body;
    bool stall = false;
  };
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> hits_;
  bool stopping_ = false;
};

}  // namespace testsupport
