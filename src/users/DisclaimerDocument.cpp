/*
 * Returns the terms of use and disclaimer as one HTML page, run through Qt's translation under the
 * context DisclaimerDocument.
 */
#include "users/DisclaimerDocument.h"

#include <QCoreApplication>

QString disclaimerDocument()
{
    // The whole text is the translation key, so any edit to it, even to spacing, leaves existing
    // translations unmatched and the English text is shown instead. The raw string with the html
    // delimiter lets the quotation marks inside stand without escapes. The button labels quoted in
    // the first paragraph are only words here; nothing ties them to the screen's buttons, so
    // renaming a button means editing this text too. The terms describe storage of details and
    // passwords; keep them in step with the program.
    return QCoreApplication::translate("DisclaimerDocument", R"html(<html><body>
<h2>Pravanta: Terms of Use and Disclaimer</h2>
<p>Please read these terms before you register. By clicking "I Agree" you accept them. If you do
not accept them, click "I Don't Agree" and the program will close.</p>

<h3>1. What Pravanta is</h3>
<p>Pravanta is a self-help program for learning yoga practices that may help you manage stress.
It suggests a practice program from the answers you give about your way of life and your health.
It is educational material. It is not medical advice, diagnosis or treatment, and it does not
replace a doctor, a physiotherapist or a qualified yoga teacher.</p>

<h3>2. Your health comes first</h3>
<ul>
<li>Consult your doctor before you start any exercise or breathing practice, and especially if you
are pregnant, have recently had surgery, or have heart disease, high or low blood pressure,
back or neck problems, epilepsy, glaucoma or any other medical condition.</li>
<li>Answer the questionnaires honestly and completely. The program can only be as suitable as the
answers it is given, and it cannot examine you.</li>
<li>Practise slowly and within your comfort. Never force a posture. Stop at once and seek medical
help if you feel pain, dizziness, breathlessness, chest discomfort or any other distress.</li>
<li>Practise on an empty or light stomach, on a firm, non-slip surface, with enough space around
you.</li>
<li>Children should practise only under the supervision of an adult.</li>
</ul>

<h3>3. No guarantee</h3>
<p>The program and its course material are provided "as is". The makers of Pravanta try to keep
the material accurate and safe, but they make no promise that it is free of errors, that it
suits your particular condition, or that it will give any particular result.</p>

<h3>4. Limitation of liability</h3>
<p>You practise at your own risk. To the fullest extent the law allows, the makers of Pravanta and
everyone who contributed to its course material are not liable for any injury, illness, loss or
damage that arises from using the program, from following or misreading its instructions, or from
relying on the program it suggests.</p>

<h3>5. Your information</h3>
<p>The details you register are kept on this computer only, in your own user folder, so that
you can log in again and find your program. Your password is stored only in a protected, one-way
form. Anyone who uses your account on this computer can see your details, so keep your password
to yourself.</p>

<h3>6. Use of the program and its material</h3>
<p>The course texts, pictures, sound and video are protected by copyright. You may use them for
your own personal practice. You may not copy, sell or publish them, in whole or in part, without
the written permission of their makers. Pages of the makers' web site that the program opens are
governed by these same terms.</p>

<h3>7. Changes</h3>
<p>These terms may be updated in later versions of the program. The terms shown when you register
are the ones that apply to you.</p>
</body></html>)html");
}
