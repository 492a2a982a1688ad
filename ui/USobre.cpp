/*
 * Builds a fixed-size modal box with coloured labels, four pictures and a mail link. The
 * constructor does all the setup: it creates the widgets first, then colours them, fits the
 * pictures and connects the input. Clicks on the button arrive by signal, while those on the link
 * come through the event filter; both handlers run under the Platform guards.
 */
#include "USobre.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>

#include "Fonts.h"
#include "Platform.h"
#include "UPri.h"
#include "ui_USobre.h"

namespace {

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  // Works on a copy of the palette, so the widget's other colour roles keep their values.
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

// Pictures size themselves to their image.
void ShowPicture(QLabel* picture, const QString& resource) {
  const QSize size = picture->size();
  const qreal ratio = picture->devicePixelRatioF();
  QPixmap pixmap = QIcon(resource).pixmap(size, ratio);
  pixmap.setDevicePixelRatio(ratio);
  picture->setPixmap(pixmap);
  // The size is in logical pixels: a 200x80 pixmap at ratio 2 makes the label 100x40.
  picture->resize(pixmap.deviceIndependentSize().toSize());
}

}  // namespace

TfrmSobre::TfrmSobre(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::TfrmSobre>()) {
  setFont(Fonts::Form());
  ui->setupUi(this);
  // This replaces the whole set of flags, so Qt::Dialog has to be named again.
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
  ui->Label6->setText("e-mail: " + TfrmPri::ContactAddress);
  SetColour(ui->Label1, QPalette::WindowText, yellow);

  ShowPicture(ui->imgVela, ":/about/vela.svg");
  ShowPicture(ui->imgCV, ":/about/title.svg");
  ShowPicture(ui->imgSE, ":/about/subtitle.svg");
  ShowPicture(ui->imgLogo, ":/about/logo.svg");

  ui->Label6->installEventFilter(this);
  connect(ui->Button1, &QPushButton::clicked, this, Platform::Guard(this, [this] { Button1Click(); }));
  FormCreate();
}

// Defined here because deleting the unique_ptr's object needs the complete type from ui_USobre.h.
TfrmSobre::~TfrmSobre() = default;

void TfrmSobre::FormCreate() {
  // Qt shows the hand over the link and restores the arrow when the mouse leaves it.
  ui->Label6->setCursor(Qt::PointingHandCursor);
}

void TfrmSobre::Label6Click() { Platform::OpenUrl(QUrl("mailto:" + TfrmPri::ContactAddress)); }

void TfrmSobre::Button1Click() { accept(); }

bool TfrmSobre::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->Label6 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Platform::RunGuarded(this, [this] { Label6Click(); });
    // The release is consumed here, so the label itself does not handle it.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmSobre::keyPressEvent(QKeyEvent* event) {
  // QDialog's own handler would reject the dialog on Esc, so the key must not reach it.
  if (event->key() == Qt::Key_Escape) return;  // Esc is bound to nothing here
  QDialog::keyPressEvent(event);
}
