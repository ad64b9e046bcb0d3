// The plain reference: what a page of the connected program shows, built of plain Qt widgets
// (QLineEdit, QLabel, QSpinBox, QComboBox, QCheckBox, QTableWidget, QCalendarWidget, QStatusBar)
// and small QPainter widgets for the gauges, lamps, trends and the spectrum, changing at the rates
// the connected program's page changes (bench_live_trace: the actual values five times a second,
// the status bar's activity panel ten times, the recorder's traces twice, the clock once). No
// control model, no link, nothing of the program's own code: the cost of showing alone, as Qt
// gives it.
//
//   bench_plain_reference PAGE [--link PTY TRACE]
//       PAGE: actual settings recorder spectrum realtimeclock statistics
//
// With --link it also keeps the program's exchanges with the relay on PTY, written with plain
// system calls on a plain Qt timer: the requests of TRACE (a bench_live_trace recording of the
// same page), each written at its recorded time once the answer before it has come, the answer
// read by its length on the first 10 ms tick at which it can be whole, unparsed. What the
// program costs above that is its own code and its widget layer, not the wire's cadence.
//
// Prints "PLAIN ON PAGE" to stderr two seconds after the page is on show (the span's start for
// run_idle_ratio.sh), and runs until it is ended.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../lib/TraceLink.h"

namespace {

std::mt19937 rng(7);
int Jitter(int base, int spread) {
  return base + std::uniform_int_distribution<int>(-spread, spread)(rng);
}

// A needle gauge with a coloured scale.
class Gauge : public QWidget {
 public:
  explicit Gauge(QWidget* parent) : QWidget(parent) { setMinimumSize(150, 120); }
  void SetValue(int v) {
    if (v == value_) return;
    value_ = v;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    const QRectF r(10, 10, width() - 20, (width() - 20));
    p.setPen(QPen(Qt::green, 6));
    p.drawArc(r, 30 * 16, 90 * 16);
    p.setPen(QPen(Qt::yellow, 6));
    p.drawArc(r, 120 * 16, 30 * 16);
    p.setPen(Qt::black);
    for (int i = 0; i <= 10; ++i) {
      const double a = (150 - i * 12) * M_PI / 180;
      const QPointF c = r.center();
      p.drawLine(c + QPointF(std::cos(a), -std::sin(a)) * r.width() / 2 * 0.9,
                 c + QPointF(std::cos(a), -std::sin(a)) * r.width() / 2);
      p.drawText(c + QPointF(std::cos(a), -std::sin(a)) * r.width() / 2 * 0.75,
                 QString::number(i * 10));
    }
    const double a = (150 - value_ * 1.2) * M_PI / 180;
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(r.center(), r.center() + QPointF(std::cos(a), -std::sin(a)) * r.width() / 2 * 0.85);
  }

 private:
  int value_ = 0;
};

// A round lamp.
class Lamp : public QWidget {
 public:
  explicit Lamp(QWidget* parent) : QWidget(parent) { setFixedSize(16, 16); }
  void SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(on_ ? Qt::green : Qt::darkGreen);
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
  }

 private:
  bool on_ = false;
};

// A trend: channels of points over a scrolling time axis, a grid, scales and a legend.
class Trend : public QWidget {
 public:
  Trend(QWidget* parent, int channels, QString title)
      : QWidget(parent), points_(size_t(channels)), title_(std::move(title)) {
    setMinimumSize(420, 220);
    for (int i = 0; i < channels; ++i) titles_ << QString("Channel %1").arg(i + 1);
  }
  void Add(double t, const std::vector<double>& ys) {
    for (size_t i = 0; i < points_.size() && i < ys.size(); ++i) {
      points_[i].push_back({t, ys[i]});
      if (points_[i].size() > 1000) points_[i].pop_front();
    }
    now_ = t;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QFontMetrics fm(font());
    p.setPen(QColor(200, 200, 200));
    p.drawText(QRect(0, 2, width(), fm.height()), Qt::AlignCenter, title_);
    QRect area = rect().adjusted(40, fm.height() + 6, -150, -fm.height() - 8);
    // The legend: as many entries as fit.
    const int perCol = std::max(1, area.height() / fm.height());
    for (int i = 0; i < int(titles_.size()) && i < perCol * 2; ++i) {
      const int x = area.right() + 8 + (i / perCol) * 70, y = area.top() + (i % perCol) * fm.height();
      p.fillRect(QRect(x, y + fm.height() / 2 - 2, 12, 4), QColor::fromHsv(i * 37 % 360, 255, 255));
      p.drawText(QRect(x + 16, y, 52, fm.height()), Qt::AlignVCenter, titles_[i]);
    }
    p.setPen(QColor(55, 55, 55));
    for (int k = 1; k < 5; ++k) {
      p.drawLine(area.left(), area.top() + area.height() * k / 5, area.right(), area.top() + area.height() * k / 5);
      p.drawLine(area.left() + area.width() * k / 5, area.top(), area.left() + area.width() * k / 5, area.bottom());
    }
    p.setPen(QColor(200, 200, 200));
    p.drawRect(area);
    for (int k = 0; k <= 5; ++k) {
      p.drawText(QRect(0, area.bottom() - area.height() * k / 5 - fm.height() / 2, 36, fm.height()),
                 Qt::AlignRight, QString::number(k * 100));
      p.drawText(QRect(area.left() + area.width() * k / 5 - 30, area.bottom() + 2, 60, fm.height()),
                 Qt::AlignCenter, QString::number(now_ - 60 + k * 12, 'f', 0));
    }
    p.setClipRect(area);
    QPolygonF line;
    for (size_t i = 0; i < points_.size(); ++i) {
      line.clear();
      for (const auto& [t, y] : points_[i])
        if (t >= now_ - 60)
          line << QPointF(area.left() + (t - now_ + 60) / 60 * area.width(),
                          area.bottom() - y / 500 * area.height());
      p.setPen(QColor::fromHsv(int(i) * 37 % 360, 255, 255));
      p.drawPolyline(line);
    }
  }

 private:
  std::vector<std::deque<std::pair<double, double>>> points_;
  QStringList titles_;
  QString title_;
  double now_ = 0;
};

// Spectrum bars.
class Bars : public QWidget {
 public:
  explicit Bars(QWidget* parent) : QWidget(parent), bars_(10, 0) { setMinimumSize(320, 160); }
  void Set(const std::vector<int>& v) {
    bars_ = v;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const int w = width() / int(bars_.size());
    for (size_t i = 0; i < bars_.size(); ++i) {
      const int h = bars_[i] * (height() - 20) / 100;
      p.fillRect(QRect(int(i) * w + 4, height() - 16 - h, w - 8, h), Qt::green);
      p.setPen(Qt::white);
      p.drawText(QRect(int(i) * w, height() - 15, w, 14), Qt::AlignCenter, QString::number(i + 1));
    }
  }

 private:
  std::vector<int> bars_;
};

// The status bar's activity panel: a bar that grows in steps.
class Activity : public QWidget {
 public:
  explicit Activity(QWidget* parent) : QWidget(parent) { setFixedWidth(100); }
  void Step() {
    width_ = width_ < 100 ? width_ + 10 : 0;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    for (int x = 0; x < width_; x += 10) p.fillRect(QRect(x, 2, 8, height() - 4), Qt::green);
  }

 private:
  int width_ = 0;
};

// Boxes in a group: captions with read-only value edits.
std::vector<QLineEdit*> ValueBoxes(QGridLayout* grid, int count, int columns, const QString& caption) {
  std::vector<QLineEdit*> boxes;
  for (int i = 0; i < count; ++i) {
    auto* label = new QLabel(QString("%1 %2").arg(caption).arg(i + 1));
    auto* edit = new QLineEdit(QString::number(i));
    edit->setReadOnly(true);
    edit->setFixedWidth(70);
    grid->addWidget(label, i / columns, (i % columns) * 2);
    grid->addWidget(edit, i / columns, (i % columns) * 2 + 1);
    boxes.push_back(edit);
  }
  return boxes;
}

struct Page {
  QWidget* widget;
  std::vector<std::function<void()>> every200ms, every500ms, every1s, every10s;
};

Page Actual() {
  Page pg{new QWidget, {}, {}, {}, {}};
  auto* top = new QGridLayout(pg.widget);
  auto* values = new QGroupBox("Values");
  auto* grid = new QGridLayout(values);
  auto boxes = ValueBoxes(grid, 28, 4, "Value");
  top->addWidget(values, 0, 0, 1, 3);
  std::vector<Gauge*> gauges;
  for (int i = 0; i < 3; ++i) {
    gauges.push_back(new Gauge(pg.widget));
    top->addWidget(gauges.back(), 1, i);
  }
  auto* lamps = new QGroupBox("Status");
  auto* lampGrid = new QGridLayout(lamps);
  std::vector<Lamp*> lampList;
  for (int i = 0; i < 48; ++i) {
    lampList.push_back(new Lamp(lamps));
    lampGrid->addWidget(lampList.back(), i / 8, (i % 8) * 2);
    lampGrid->addWidget(new QLabel(QString("Lamp %1").arg(i + 1)), i / 8, (i % 8) * 2 + 1);
  }
  top->addWidget(lamps, 2, 0, 1, 2);
  auto* trend = new Trend(pg.widget, 3, "Phase Current Trends");
  top->addWidget(trend, 2, 2);
  auto t = std::make_shared<double>(0);
  pg.every200ms.push_back([=] {
    // About three boxes in four change with each answer, as the relay's values wander.
    for (size_t i = 0; i < boxes.size(); ++i)
      if (i % 4 != 3) boxes[i]->setText(QString::number(Jitter(400, 5)));
    for (Gauge* g : gauges) g->SetValue(Jitter(60, 3));
    *t += 0.2;
    trend->Add(*t, {double(Jitter(85, 2)), double(Jitter(83, 2)), double(Jitter(73, 2))});
  });
  pg.every1s.push_back([=] {
    static int n = 0;
    ++n;
    lampList[size_t(n % 4)]->SetOn(n / 4 % 2);
  });
  return pg;
}

Page Settings() {
  Page pg{new QWidget, {}, {}, {}, {}};
  auto* grid = new QGridLayout(pg.widget);
  for (int i = 0; i < 120; ++i) {
    grid->addWidget(new QLabel(QString("Setting %1").arg(i + 1)), i / 6, (i % 6) * 2);
    if (i % 3 == 0) {
      auto* c = new QComboBox;
      c->addItems({"Off", "On", "Alarm", "Trip"});
      grid->addWidget(c, i / 6, (i % 6) * 2 + 1);
    } else {
      auto* s = new QSpinBox;
      s->setRange(0, 1000);
      s->setValue(i * 7);
      grid->addWidget(s, i / 6, (i % 6) * 2 + 1);
    }
  }
  return pg;
}

Page Recorder() {
  Page pg{new QWidget, {}, {}, {}, {}};
  auto* row = new QHBoxLayout(pg.widget);
  auto* groups = new QVBoxLayout;
  for (int i = 0; i < 13; ++i) {
    auto* c = new QCheckBox(QString("Group %1").arg(i + 1));
    c->setChecked(true);
    groups->addWidget(c);
  }
  row->addLayout(groups);
  auto* trend = new Trend(pg.widget, 120, "Recorder");
  row->addWidget(trend, 1);
  auto t = std::make_shared<double>(0);
  pg.every500ms.push_back([=] {
    std::vector<double> ys(120);
    for (size_t i = 0; i < ys.size(); ++i) ys[i] = (i % 10) * 45 + Jitter(10, 3);
    *t += 0.5;
    trend->Add(*t, ys);
  });
  return pg;
}

Page Spectrum() {
  Page pg{new QWidget, {}, {}, {}, {}};
  auto* grid = new QGridLayout(pg.widget);
  auto* bars = new Bars(pg.widget);
  grid->addWidget(bars, 0, 0, 1, 2);
  auto* table = new QTableWidget(11, 2);
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 2; ++c) table->setItem(r, c, new QTableWidgetItem(QString::number(r * c)));
  grid->addWidget(table, 1, 0);
  auto* selector = new QComboBox;
  selector->addItems({"Red phase current", "White phase current", "Blue phase current"});
  grid->addWidget(selector, 1, 1);
  auto* thd = new QLineEdit("0");
  thd->setReadOnly(true);
  grid->addWidget(thd, 2, 0);
  pg.every10s.push_back([=] {
    std::vector<int> v(10);
    for (int& x : v) x = Jitter(40, 30);
    bars->Set(v);
    for (int r = 1; r < 11; ++r) table->item(r, 1)->setText(QString::number(v[size_t(r - 1)]));
    thd->setText(QString::number(Jitter(12, 2)));
  });
  return pg;
}

Page Clock() {
  Page pg{new QWidget, {}, {}, {}, {}};
  auto* grid = new QGridLayout(pg.widget);
  grid->addWidget(new QCalendarWidget, 0, 0, 4, 1);
  auto* relay = new QLineEdit;
  auto* pc = new QLineEdit;
  relay->setReadOnly(true);
  pc->setReadOnly(true);
  grid->addWidget(new QLabel("Relay time"), 0, 1);
  grid->addWidget(relay, 0, 2);
  grid->addWidget(new QLabel("PC time"), 1, 1);
  grid->addWidget(pc, 1, 2);
  pg.every1s.push_back([=] {
    static int s = 0;
    ++s;
    relay->setText(QString("10h%1m%2s").arg(s / 60 % 60, 2, 10, QChar('0')).arg(s % 60, 2, 10, QChar('0')));
    pc->setText(QString("10:%1:%2").arg(s / 60 % 60, 2, 10, QChar('0')).arg(s % 60, 2, 10, QChar('0')));
  });
  return pg;
}

Page Statistics() {
  Page pg{new QWidget, {}, {}, {}, {}};
  auto* grid = new QGridLayout(pg.widget);
  auto boxes = ValueBoxes(grid, 36, 4, "Count");
  // The communication module's cycle time, in tenths of a second, follows each status answer.
  QLineEdit* cycle = boxes.front();
  pg.every200ms.push_back([cycle] { cycle->setText(QString::number(Jitter(120, 5) / 10.0, 'f', 1)); });
  auto* lamp = new Lamp(pg.widget);
  lamp->SetOn(true);
  grid->addWidget(lamp, 10, 0);
  return pg;
}

// The exchanges of a recorded trace (tracelink::Link) on one single-shot precise timer, armed only
// for the next tick of the 10 ms grid at which there is something to do.
class PlainLink : public tracelink::Link {
 public:
  bool Load(const std::string& tracePath) {
    std::ifstream in(tracePath);
    std::string line;
    for (tracelink::Request r; std::getline(in, line);)
      if (tracelink::ParseWrite(line, r)) requests.push_back(std::move(r));
    return !requests.empty();
  }

  bool Open(const std::string& path) {
    if (!Link::Open(path)) return false;
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    // A timer counts in milliseconds and may fire a little early: the look is for the tick it
    // was armed for.
    QObject::connect(&timer_, &QTimer::timeout, [this] { Arm(Tick(std::max(NowUs(), armedUs_))); });
    return true;
  }

  // The recording's times count from the page coming on show; so do these.
  void Start() {
    startUs_ = NowUs();
    Arm(Link::Start(startUs_, startUs_ - 1));
  }

 private:
  static int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  void Arm(int64_t atUs) {
    if (atUs < 0) return;
    armedUs_ = (atUs - startUs_ + kTickUs - 1) / kTickUs * kTickUs + startUs_;
    timer_.start(int(std::max<int64_t>(0, (armedUs_ - NowUs() + 999) / 1000)));
  }

  QTimer timer_;
  int64_t startUs_ = 0, armedUs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string page = argc > 1 ? argv[1] : "actual";
  PlainLink link;
  bool withLink = false;
  if (argc > 4 && std::string(argv[2]) == "--link") {
    if (!link.Load(argv[4]) || !link.Open(argv[3])) {
      std::fprintf(stderr, "bench_plain_reference: no requests in %s or cannot open %s\n", argv[4],
                   argv[3]);
      return 2;
    }
    withLink = true;
  }
  struct Kind {
    const char* name;
    Page (*make)();
  };
  const Kind kinds[] = {{"actual", Actual},     {"settings", Settings},
                        {"recorder", Recorder}, {"spectrum", Spectrum},
                        {"realtimeclock", Clock}, {"statistics", Statistics}};
  QMainWindow window;
  auto* tabs = new QTabWidget;
  Page shown{nullptr, {}, {}, {}, {}};
  for (const Kind& k : kinds) {
    // Every page is there, as tabs; only the one measured is built and shown, as the program
    // builds a page when it is first shown.
    if (page == k.name) {
      shown = k.make();
      tabs->addTab(shown.widget, k.name);
      tabs->setCurrentWidget(shown.widget);
    } else {
      tabs->addTab(new QWidget, k.name);
    }
  }
  if (!shown.widget) {
    std::fprintf(stderr, "no page %s\n", page.c_str());
    return 2;
  }
  window.setCentralWidget(tabs);
  auto* first = new QLabel("COM1 Connected.");
  first->setMinimumWidth(100);
  auto* activity = new Activity(nullptr);
  window.statusBar()->addWidget(first);
  window.statusBar()->addWidget(activity);
  window.statusBar()->addWidget(new QLabel(""), 1);
  window.resize(1092, 742);
  window.show();

  auto every = [&](int ms, std::vector<std::function<void()>> fns) {
    if (fns.empty()) return;
    auto* t = new QTimer(&window);
    t->setTimerType(Qt::PreciseTimer);
    QObject::connect(t, &QTimer::timeout, [fns] {
      for (const auto& f : fns) f();
    });
    t->start(ms);
  };
  every(100, {[activity] { activity->Step(); }});
  every(200, shown.every200ms);
  every(500, shown.every500ms);
  every(1000, shown.every1s);
  every(10000, shown.every10s);
  if (withLink) link.Start();
  QTimer::singleShot(2000, [] {
    std::fprintf(stderr, "PLAIN ON PAGE\n");
    std::fflush(stderr);
  });
  const int result = app.exec();
  if (withLink)
    std::fprintf(stderr, "plain link: %d written, %d answered, %d timed out\n", link.written,
                 link.answered, link.timedOut);
  return result;
}
