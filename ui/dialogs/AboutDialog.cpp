#include "ui/dialogs/AboutDialog.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>

#include "ui/art/Artwork.h"
#include "ui/desktop/Accessibility.h"
#include "ui/desktop/Fonts.h"
#include "ui/desktop/Identity.h"
#include "ui/desktop/Platform.h"
#include "ui/desktop/TextFit.h"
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
  Accessibility::MarkModal(this);
  setWindowTitle(tr("About %1").arg(Identity::AppTitle));
  ui->Label2->setText(tr("version %1").arg(Identity::Version) + QString(23, ' ') + "22/11/00");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(320, 236);

  ui->Panel1->setAccessibleName(tr("About %1").arg(Identity::AppTitle));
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
  SetColour(ui->Label6, QPalette::ButtonText, QColor(9, 9, 255));
  ui->Label6->setText(tr("e-mail: %1").arg(Identity::ContactAddress));
  SetColour(ui->Label1, QPalette::WindowText, yellow);

  ShowPicture(ui->imgVela, "about/vela");
  ShowPicture(ui->imgCV, "about/title");
  ShowPicture(ui->imgSE, "about/subtitle");
  ShowPicture(ui->imgLogo, "about/logo");

  // The mail link is a flat button: a click (press and release on it), Space
  // or Enter starts it, and assistive tools see a button they can press. A
  // click does not take the focus, so Enter still means OK afterwards.
  ui->Label6->setFocusPolicy(Qt::TabFocus);
  ui->Label6->setAccessibleName(tr("Send an e-mail to %1").arg(Identity::ContactAddress));
  connect(ui->Label6, &QPushButton::clicked, this, Platform::Guard(this, [this] { Label6Click(); }));
  connect(ui->Button1, &QPushButton::clicked, this, Platform::Guard(this, [this] { Button1Click(); }));
  FormCreate();
  TextFit::Widen(this);
}

TfrmSobre::~TfrmSobre() = default;

void TfrmSobre::FormCreate() {
  // Qt shows the hand over the link and restores the arrow when the mouse leaves it.
  ui->Label6->setCursor(Qt::PointingHandCursor);
}

void TfrmSobre::Label6Click() { Platform::OpenUrl(QUrl("mailto:" + Identity::ContactAddress)); }

void TfrmSobre::Button1Click() { accept(); }

void TfrmSobre::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;  // Esc is bound to nothing here
  QDialog::keyPressEvent(event);
}
