#include "ui/dialogs/AboutDialog.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/art/Artwork.h"
#include "ui/desktop/Fonts.h"
#include "ui/desktop/Platform.h"
#include "ui/desktop/Identity.h"
#include "ui_AboutDialog.h"

namespace {

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

// Pictures size themselves to their image.
void ShowPicture(QLabel* picture, const QString& name) {
  const QSize size = picture->size();
  const qreal ratio = picture->devicePixelRatioF();
  QPixmap pixmap = Artwork::Picture(name).pixmap(size, ratio);
  pixmap.setDevicePixelRatio(ratio);
  picture->setPixmap(pixmap);
  picture->resize(pixmap.deviceIndependentSize().toSize());
}

}  // namespace

TfrmSobre::TfrmSobre(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::TfrmSobre>()) {
  setFont(Fonts::Form());
  ui->setupUi(this);
  setWindowTitle("About " + Identity::AppTitle);
  ui->Label2->setText("version " + Identity::Version + QString(23, ' ') + "22/11/00");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(320, 236);

  SetColour(ui->Panel1, QPalette::Window, Qt::black);
  SetColour(ui->Panel1, QPalette::WindowText, QColor(0x80, 0x80, 0x80));  // the panel's border
  const QColor yellow(Qt::yellow), lime(0, 255, 0);
  ui->Label2->setFont(Fonts::Arial(13));
  SetColour(ui->Label2, QPalette::WindowText, yellow);
  ui->Label4->setFont(Fonts::Arial(13));
  SetColour(ui->Label4, QPalette::WindowText, lime);
  ui->Label5->setFont(Fonts::Arial(19));
  SetColour(ui->Label5, QPalette::WindowText, lime);
  ui->Label6->setFont(Fonts::Arial(13, true));
  SetColour(ui->Label6, QPalette::WindowText, QColor(9, 9, 255));
  ui->Label6->setText("e-mail: " + Identity::ContactAddress);
  SetColour(ui->Label1, QPalette::WindowText, yellow);

  ShowPicture(ui->imgVela, "about/vela");
  ShowPicture(ui->imgCV, "about/title");
  ShowPicture(ui->imgSE, "about/subtitle");
  ShowPicture(ui->imgLogo, "about/logo");

  ui->Label6->setFocusPolicy(Qt::StrongFocus);
  ui->Label6->setAccessibleName("Send an e-mail to " + Identity::ContactAddress);
  ui->Label6->installEventFilter(this);
  connect(ui->Button1, &QPushButton::clicked, this, Platform::Guard(this, [this] { Button1Click(); }));
  FormCreate();
}

TfrmSobre::~TfrmSobre() = default;

void TfrmSobre::FormCreate() {
  // Qt shows the hand over the link and restores the arrow when the mouse leaves it.
  ui->Label6->setCursor(Qt::PointingHandCursor);
}

void TfrmSobre::Label6Click() { Platform::OpenUrl(QUrl("mailto:" + Identity::ContactAddress)); }

void TfrmSobre::Button1Click() { accept(); }

// The mail link acts as a button does: a click is a press and a release both
// on the link; a press released elsewhere does nothing. From the keyboard it
// is a Tab stop that Enter or Space starts.
bool TfrmSobre::eventFilter(QObject* watched, QEvent* event) {
  if (watched != ui->Label6) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) linkPressed_ = true;
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return true;
      const bool click = linkPressed_ && ui->Label6->rect().contains(mouse->position().toPoint());
      linkPressed_ = false;
      if (click) Platform::RunGuarded(this, [this] { Label6Click(); });
      return true;
    }
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
      Platform::RunGuarded(this, [this] { Label6Click(); });
      return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // The focus mark: a frame around the link.
      ui->Label6->setFrameShape(event->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
      return false;
    default:
      return false;
  }
}

void TfrmSobre::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;  // Esc is bound to nothing here
  QDialog::keyPressEvent(event);
}
