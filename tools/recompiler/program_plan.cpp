/*
 * Plans a program in up to two passes. The first plan comes from the manifests alone; with
 * discovery on, it seeds the search for further code, the rows it set aside are filtered out by
 * address, the found regions are merged in, and the same plan object is built again. The set-aside
 * lists of both passes are then joined. A first pass that fails returns before discovery runs.
 */
#include "program_plan.h"

#include <algorithm>
#include <set>

#include "discovery.h"

namespace {

// The rows that are not set aside, marked by where they stand.
template <class Row>
std::vector<Row> without(const std::vector<Row>& rows, const std::set<const void*>& set_aside) {
  std::vector<Row> kept;
  for (const Row& row : rows) {
    // Rows are matched by address, not by content, so `rows` must be the very vector the plan was
    // built from; a copy would match nothing.
    if (set_aside.count(&row) == 0) kept.push_back(row);
  }
  return kept;
}

// The manifests without the rows that the plan made from them set aside.
QVManifestSet kept_rows(const QVManifestSet& manifests, const std::vector<QVSetAsideRow>& set_aside_rows) {
  std::set<const void*> set_aside;
  // A null here (a decode that ran past its bank) matches no row, so its region stays.
  for (const QVSetAsideRow& row : set_aside_rows) set_aside.insert(row.manifest_row);
  QVManifestSet kept;
  kept.subsystems = manifests.subsystems;
  for (const QVRegionStatement& statement : manifests.regions) {
    if (set_aside.count(&statement) != 0) continue;
    QVRegionStatement region = statement;
    // The mark is the address of the value inside the optional, as collect_entries records it.
    if (statement.start && set_aside.count(&*statement.start) != 0) region.start.reset();
    region.code = without(statement.code, set_aside);
    region.entries = without(statement.entries, set_aside);
    region.exits = without(statement.exits, set_aside);
    kept.regions.push_back(std::move(region));
  }
  kept.untranslated = without(manifests.untranslated, set_aside);
  kept.dispatch = without(manifests.dispatch, set_aside);
  kept.noreturn = without(manifests.noreturn, set_aside);
  kept.guards = without(manifests.guards, set_aside);
  kept.single_step_jump_banks = without(manifests.single_step_jump_banks, set_aside);
  kept.single_step_jump_regions = without(manifests.single_step_jump_regions, set_aside);
  return kept;
}

bool same_row(const QVSetAsideRow& a, const QVSetAsideRow& b) {
  return a.where.file == b.where.file && a.where.line == b.where.line && a.row == b.row && a.reason == b.reason;
}

}  // namespace

bool qv_plan_program(const QVManifestSet& manifests, const QVCartridgeImage& image, const QVProgramPlanOptions& options,
                     QVTranslationPlan* plan, QVManifestSet* discovered, QVDiagnostics* diagnostics) {
  if (!qv_build_translation_plan(manifests, image, options.unsatisfied, plan, diagnostics)) return false;
  if (!options.discover) return true;
  *discovered = qv_discover_code(*plan, image, options.extra_entries);
  QVManifestSet program = kept_rows(manifests, plan->set_aside);
  qv_merge_manifests(&program, *discovered);
  // Taken out first, because the next build begins by clearing *plan.
  std::vector<QVSetAsideRow> set_aside = std::move(plan->set_aside);
  const bool planned = qv_build_translation_plan(program, image, options.unsatisfied, plan, diagnostics);
  // What the second plan finds again (an instruction that ends a decode) is listed once.
  for (QVSetAsideRow& row : plan->set_aside) {
    const auto same = [&](const QVSetAsideRow& earlier) { return same_row(earlier, row); };
    if (std::none_of(set_aside.begin(), set_aside.end(), same)) set_aside.push_back(std::move(row));
  }
  // The rows mark their places in `program`, which ends here.
  for (QVSetAsideRow& row : set_aside) row.manifest_row = nullptr;
  plan->set_aside = std::move(set_aside);
  return planned;
}
