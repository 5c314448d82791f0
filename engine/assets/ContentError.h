#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A content file that cannot be used. The message names the file and the field:
// "content/shapes.json: shapes[3].id: expected an integer".
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string field, std::string problem)
      : std::runtime_error(Compose(file, field, problem)),
        file_(std::move(file)),
        field_(std::move(field)),
        problem_(std::move(problem)) {}

  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }  // empty: the file as a whole
  const std::string& problem() const { return problem_; }

 private:
  static std::string Compose(const std::string& file, const std::string& field, const std::string& problem) {
    return field.empty() ? file + ": " + problem : file + ": " + field + ": " + problem;
  }
  std::string file_, field_, problem_;
};

}  // namespace engine
