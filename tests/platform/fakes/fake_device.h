#pragma once
// A device for tests of the game: a set language, a set permission answer, and pages and files
// written down instead of opened.

#include <vector>

#include "platform/device.h"

namespace hemline::platform::fakes {

class FakeDevice final : public Device {
 public:
  std::string language = "en-US";
  // The answer to every request; the permission is held only while this is kGranted.
  PermissionAnswer permission = PermissionAnswer::kGranted;
  int keyboard_height = 0;
  std::vector<std::string> opened_urls;
  std::vector<std::filesystem::path> opened_files;
  int permission_requests = 0;

  std::string LanguageTag() const override { return language; }
  bool HasPermission(std::string_view) const override {
    return permission == PermissionAnswer::kGranted;
  }
  void RequestPermission(std::string_view, Owner owner,
                         std::function<void(PermissionAnswer)> answer) override {
    ++permission_requests;
    answers_.push_back({std::move(owner), std::move(answer), permission});
  }
  int KeyboardHeight() const override { return keyboard_height; }
  bool OpenUrl(std::string_view url) override {
    opened_urls.emplace_back(url);
    return true;
  }
  bool OpenFile(const std::filesystem::path& file) override {
    opened_files.push_back(file);
    return true;
  }
  void Poll() override {
    std::vector<Pending> ready = std::move(answers_);
    answers_.clear();
    for (Pending& p : ready) {
      if (p.owner.Alive() && p.answer) p.answer(p.value);
    }
  }

 private:
  struct Pending {
    Owner owner;
    std::function<void(PermissionAnswer)> answer;
    PermissionAnswer value;
  };
  std::vector<Pending> answers_;
};

}  // namespace hemline::platform::fakes
