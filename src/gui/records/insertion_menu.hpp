#pragma once
// The editor's right-click menu "einfügen": the user's text blocks and the placeholders, each item
// handing its text to `insert`.
#include <QMenu>
#include <functional>
#include <vector>

#include "core/base/language.hpp"
#include "core/records/insertion_texts.hpp"

namespace dv {

class InsertionMenu : public QMenu {
  Q_OBJECT
public:
  InsertionMenu(const std::vector<InsertionText>& texts, Language language,
                std::function<void(const QString&)> insert, QWidget* parent = nullptr);
};

} // namespace dv
