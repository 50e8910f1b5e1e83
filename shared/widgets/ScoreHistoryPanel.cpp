#include "shared/widgets/ScoreHistoryPanel.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"
#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(ScoreHistoryPanel, "progress_2104");

ScoreHistoryPanel::ScoreHistoryPanel() {
    addFrameScript(kClosed, [this] { stop(); });
    addFrameScript(kOpen, [this] { showRootGame(); });
}

void ScoreHistoryPanel::showRootGame() {
    if (auto b = btnExit()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ScoreHistoryPanel::closeMe);
    initProgress(HostLink::rootField(*this, "gameMode").toNumber());
    stop();
}

void ScoreHistoryPanel::closeMe(rt::Event*) { gotoAndStop(kClosed); }

rt::DisplayObjectPtr ScoreHistoryPanel::makePoint() {
    if (auto p = rt::SymbolRegistry::instance().create("mcPoint")) return p;
    auto dot = rt::make<rt::Shape>();
    dot->graphics().lineStyle(2, 0xFFFFFF);
    dot->graphics().beginFill(LINE_COLOR);
    dot->graphics().drawCircle(0, 0, 6);
    dot->graphics().endFill();
    return dot;
}

void ScoreHistoryPanel::initProgress(double game) {
    rt::Value host = HostLink::host(*this);
    const std::string n = rt::numberToString(game);

    // The scores in booking order; anything in a store that is not a score (not a number, below 0) counts
    // as 0, so the drawing stays within its area.
    std::vector<double> history;
    if (auto a = host.get("progress" + n).asArray()) {
        for (const rt::Value& v : a->items()) {
            double d = v.toNumber();
            history.push_back(std::isfinite(d) && d > 0 ? d : 0);
        }
    }
    double highest = 0;
    for (double d : history) highest = std::max(highest, d);

    // A best that is missing or not a number reads 0, as elsewhere in the shell.
    double best = host.get("sopic").get("data").get("g" + n).toNumber();
    if (auto tf = tf_best()) tf->setText(rt::numberToString(std::isnan(best) ? 0 : best));
    // The first entry is the store's initial 0, not a result.
    const double played = history.empty() ? 0 : static_cast<double>(history.size() - 1);
    if (auto tf = tf_played()) tf->setText(rt::numberToString(played) + "x");

    auto graph = graph1();
    if (!graph) return;
    // An opening shows this history only.
    graph->removeChildren();
    rt::Graphics& g = graph->graphics();
    g.clear();
    g.lineStyle(LINE_THICKNESS, LINE_COLOR);

    if (!(highest > 0)) {
        g.moveTo(0, 0);
        g.lineTo(GRAPH_WIDTH, 0);
        return;
    }
    const double step = history.size() > 1 ? GRAPH_WIDTH / static_cast<double>(history.size() - 1) : 0;
    g.moveTo(0, history[0] / highest * -GRAPH_HEIGHT);
    for (std::size_t i = 0; i < history.size(); ++i) {
        auto point = makePoint();
        graph->addChild(point);
        point->setY(history[i] / highest * -GRAPH_HEIGHT);
        point->setX(step * static_cast<double>(i));
        g.lineTo(point->x(), point->y());
    }
}

}  // namespace lark
