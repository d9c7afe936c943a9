<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>BreakWeek</name>
    <message>
        <source>%1 offered, %2 taken, %3 skipped, %4 natural</source>
        <translation>%1 प्रस्तावित, %2 लिए गए, %3 छोड़े गए, %4 स्वाभाविक</translation>
    </message>
    <message>
        <source>No break taken was rated before and after.</source>
        <translation>लिए गए किसी विराम का पहले और बाद में मूल्यांकन नहीं हुआ।</translation>
    </message>
    <message>
        <source>%1 → %2, 1 break rated</source>
        <translation>%1 → %2, 1 विराम का मूल्यांकन</translation>
    </message>
    <message>
        <source>%1 → %2 on average, %3 breaks rated</source>
        <translation>औसतन %1 → %2, %3 विरामों का मूल्यांकन</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Practice calendar, last %1 weeks</source>
        <translation>अभ्यास कैलेंडर, पिछले %1 सप्ताह</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>सोम</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>रवि</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A coach for a personalised yoga practice for stress management.
Without options it opens its windows.</source>
        <translation>तनाव प्रबंधन के लिए व्यक्तिगत योग अभ्यास का प्रशिक्षक।
बिना विकल्पों के यह अपनी विंडो खोलता है।</translation>
    </message>
    <message>
        <source>Runs the background reminders, without a window, until nobody wants reminding.</source>
        <translation>पृष्ठभूमि में अनुस्मारक चलाता है, बिना विंडो के, जब तक किसी को अनुस्मारक चाहिए।</translation>
    </message>
    <message>
        <source>Opens with that user chosen on the login screen.</source>
        <translation>लॉग इन स्क्रीन पर उस उपयोगकर्ता को चुनकर खुलता है।</translation>
    </message>
    <message>
        <source>name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>With --reminders: the program a reminder&apos;s action starts (this one by default).</source>
        <translation>--reminders के साथ: वह प्रोग्राम जिसे अनुस्मारक की क्रिया शुरू करती है (सामान्यतः यही)।</translation>
    </message>
    <message>
        <source>path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>यह सहायता दिखाता है।</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>संस्करण दिखाता है।</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>अनपेक्षित तर्क &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>उपयोग: %1 [विकल्प]</translation>
    </message>
    <message>
        <source>Try &apos;pravanta --help&apos; for more information.</source>
        <translation>अधिक जानकारी के लिए &apos;pravanta --help&apos; चलाएँ।</translation>
    </message>
    <message>
        <source>With --user: plays the practice of the catalogue with that heading (as &quot;Office - Relief in 5 Minutes (Audio Only)&quot;) for that user at once, as a work break&apos;s Start does.</source>
        <translation>--user के साथ: सूची का उस शीर्षक वाला अभ्यास (जैसे &quot;Office - Relief in 5 Minutes (Audio Only)&quot;) उस उपयोगकर्ता के लिए तुरंत चलाता है, जैसे काम से विराम का &quot;शुरू करें&quot; करता है।</translation>
    </message>
    <message>
        <source>heading</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Option &apos;--play&apos; needs a heading.</source>
        <translation>विकल्प &apos;--play&apos; को एक शीर्षक चाहिए।</translation>
    </message>
    <message>
        <source>Option &apos;--play&apos; needs &apos;--user&apos;.</source>
        <translation>विकल्प &apos;--play&apos; को &apos;--user&apos; चाहिए।</translation>
    </message>
    <message>
        <source>Option &apos;--play&apos; cannot go with &apos;--reminders&apos;.</source>
        <translation>विकल्प &apos;--play&apos; को &apos;--reminders&apos; के साथ नहीं दिया जा सकता।</translation>
    </message>
    <message>
        <source>There is no session called &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; नाम का कोई सत्र नहीं है।</translation>
    </message>
</context>
<context>
    <name>DetailForm</name>
    <message>
        <source>Do not enter the value greater than 100.</source>
        <translation>100 से बड़ा मान न लिखें।</translation>
    </message>
    <message>
        <source>Please Type Number</source>
        <translation>कृपया संख्या लिखें</translation>
    </message>
</context>
<context>
    <name>DisclaimerDocument</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;
&lt;h2&gt;Pravanta: Terms of Use and Disclaimer&lt;/h2&gt;
&lt;p&gt;Please read these terms before you register. By clicking &quot;I Agree&quot; you accept them. If you do
not accept them, click &quot;I Don&apos;t Agree&quot; and the program will close.&lt;/p&gt;

&lt;h3&gt;1. What Pravanta is&lt;/h3&gt;
&lt;p&gt;Pravanta is a self-help program for learning yoga practices that may help you manage stress.
It suggests a practice program from the answers you give about your way of life and your health.
It is educational material. It is not medical advice, diagnosis or treatment, and it does not
replace a doctor, a physiotherapist or a qualified yoga teacher.&lt;/p&gt;

&lt;h3&gt;2. Your health comes first&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Consult your doctor before you start any exercise or breathing practice, and especially if you
are pregnant, have recently had surgery, or have heart disease, high or low blood pressure,
back or neck problems, epilepsy, glaucoma or any other medical condition.&lt;/li&gt;
&lt;li&gt;Answer the questionnaires honestly and completely. The program can only be as suitable as the
answers it is given, and it cannot examine you.&lt;/li&gt;
&lt;li&gt;Practise slowly and within your comfort. Never force a posture. Stop at once and seek medical
help if you feel pain, dizziness, breathlessness, chest discomfort or any other distress.&lt;/li&gt;
&lt;li&gt;Practise on an empty or light stomach, on a firm, non-slip surface, with enough space around
you.&lt;/li&gt;
&lt;li&gt;Children should practise only under the supervision of an adult.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;3. No guarantee&lt;/h3&gt;
&lt;p&gt;The program and its course material are provided &quot;as is&quot;. The makers of Pravanta try to keep
the material accurate and safe, but they make no promise that it is free of errors, that it
suits your particular condition, or that it will give any particular result.&lt;/p&gt;

&lt;h3&gt;4. Limitation of liability&lt;/h3&gt;
&lt;p&gt;You practise at your own risk. To the fullest extent the law allows, the makers of Pravanta and
everyone who contributed to its course material are not liable for any injury, illness, loss or
damage that arises from using the program, from following or misreading its instructions, or from
relying on the program it suggests.&lt;/p&gt;

&lt;h3&gt;5. Your information&lt;/h3&gt;
&lt;p&gt;The details you register are kept on this computer only, in your own user folder, so that
you can log in again and find your program. Your password is stored only in a protected, one-way
form. Anyone who uses your account on this computer can see your details, so keep your password
to yourself.&lt;/p&gt;

&lt;h3&gt;6. Use of the program and its material&lt;/h3&gt;
&lt;p&gt;The course texts, pictures, sound and video are protected by copyright. You may use them for
your own personal practice. You may not copy, sell or publish them, in whole or in part, without
the written permission of their makers. Pages of the makers&apos; web site that the program opens are
governed by these same terms.&lt;/p&gt;

&lt;h3&gt;7. Changes&lt;/h3&gt;
&lt;p&gt;These terms may be updated in later versions of the program. The terms shown when you register
are the ones that apply to you.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;h2&gt;प्रवंता: उपयोग की शर्तें और अस्वीकरण&lt;/h2&gt;
&lt;p&gt;कृपया पंजीकरण से पहले ये शर्तें पढ़ें। &quot;मैं सहमत हूँ&quot; पर क्लिक करके आप इन्हें स्वीकार करते हैं। यदि आप इन्हें
स्वीकार नहीं करते, तो &quot;मैं सहमत नहीं हूँ&quot; पर क्लिक करें और प्रोग्राम बंद हो जाएगा।&lt;/p&gt;

&lt;h3&gt;1. प्रवंता क्या है&lt;/h3&gt;
&lt;p&gt;प्रवंता योग अभ्यास सीखने का एक स्वयं-सहायता प्रोग्राम है, जो तनाव प्रबंधन में आपकी सहायता कर सकता है।
यह आपकी जीवनशैली और स्वास्थ्य के बारे में आपके उत्तरों से एक अभ्यास कार्यक्रम सुझाता है।
यह शैक्षिक सामग्री है। यह चिकित्सीय सलाह, निदान या उपचार नहीं है, और यह डॉक्टर, फ़िज़ियोथेरेपिस्ट
या योग्य योग शिक्षक का स्थान नहीं लेता।&lt;/p&gt;

&lt;h3&gt;2. आपका स्वास्थ्य सबसे पहले&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;कोई भी व्यायाम या श्वसन अभ्यास शुरू करने से पहले अपने डॉक्टर से परामर्श करें, विशेषकर यदि आप
गर्भवती हैं, हाल ही में आपकी शल्य चिकित्सा हुई है, या आपको हृदय रोग, उच्च या निम्न रक्तचाप,
कमर या गर्दन की समस्या, मिर्गी, ग्लूकोमा या कोई अन्य रोग है।&lt;/li&gt;
&lt;li&gt;प्रश्नावलियों के उत्तर ईमानदारी से और पूरे दें। प्रोग्राम उतना ही उपयुक्त हो सकता है जितने
उसे दिए गए उत्तर, और यह आपकी जाँच नहीं कर सकता।&lt;/li&gt;
&lt;li&gt;धीरे-धीरे और अपनी सुविधा के भीतर अभ्यास करें। किसी आसन में कभी ज़बरदस्ती न करें। दर्द, चक्कर,
साँस फूलने, सीने में बेचैनी या किसी अन्य कष्ट पर तुरंत रुकें और चिकित्सीय सहायता लें।&lt;/li&gt;
&lt;li&gt;खाली या हल्के पेट, मज़बूत और न फिसलने वाली सतह पर, अपने चारों ओर पर्याप्त जगह के साथ
अभ्यास करें।&lt;/li&gt;
&lt;li&gt;बच्चे केवल किसी वयस्क की देखरेख में अभ्यास करें।&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;3. कोई गारंटी नहीं&lt;/h3&gt;
&lt;p&gt;प्रोग्राम और उसकी पाठ्यक्रम सामग्री &quot;जैसी है&quot; वैसी दी जाती है। प्रवंता के निर्माता सामग्री को
सटीक और सुरक्षित रखने का प्रयास करते हैं, पर वे यह वचन नहीं देते कि यह त्रुटियों से मुक्त है, आपकी
विशेष स्थिति के अनुकूल है, या इससे कोई विशेष परिणाम मिलेगा।&lt;/p&gt;

&lt;h3&gt;4. दायित्व की सीमा&lt;/h3&gt;
&lt;p&gt;आप अपने जोखिम पर अभ्यास करते हैं। क़ानून द्वारा अनुमत पूरी सीमा तक, प्रवंता के निर्माता और
इसकी पाठ्यक्रम सामग्री में योगदान देने वाले सभी लोग प्रोग्राम के उपयोग से, इसके निर्देशों का पालन
करने या उन्हें गलत समझने से, या इसके सुझाए कार्यक्रम पर भरोसा करने से होने वाली किसी चोट, बीमारी,
हानि या क्षति के लिए उत्तरदायी नहीं हैं।&lt;/p&gt;

&lt;h3&gt;5. आपकी जानकारी&lt;/h3&gt;
&lt;p&gt;आपके द्वारा पंजीकृत विवरण केवल इसी कंप्यूटर पर, आपके अपने उपयोगकर्ता फ़ोल्डर में रखे जाते हैं,
ताकि आप फिर से लॉग इन करके अपना कार्यक्रम पा सकें। आपका पासवर्ड केवल सुरक्षित, एकतरफ़ा रूप में
रखा जाता है। इस कंप्यूटर पर आपके खाते का उपयोग करने वाला कोई भी व्यक्ति आपका विवरण देख सकता है,
इसलिए अपना पासवर्ड अपने तक ही रखें।&lt;/p&gt;

&lt;h3&gt;6. प्रोग्राम और उसकी सामग्री का उपयोग&lt;/h3&gt;
&lt;p&gt;पाठ्यक्रम के पाठ, चित्र, ध्वनि और वीडियो कॉपीराइट द्वारा संरक्षित हैं। आप इनका उपयोग अपने
व्यक्तिगत अभ्यास के लिए कर सकते हैं। इनके निर्माताओं की लिखित अनुमति के बिना आप इन्हें, पूरे या
आंशिक रूप में, कॉपी, बेच या प्रकाशित नहीं कर सकते। प्रोग्राम द्वारा खोले गए निर्माताओं की वेबसाइट के
पृष्ठ भी इन्हीं शर्तों के अधीन हैं।&lt;/p&gt;

&lt;h3&gt;7. परिवर्तन&lt;/h3&gt;
&lt;p&gt;प्रोग्राम के आगे के संस्करणों में ये शर्तें बदली जा सकती हैं। पंजीकरण के समय दिखाई गई शर्तें ही
आप पर लागू होती हैं।&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeelingChoices</name>
    <message>
        <source>How do you feel as you begin?</source>
        <translation>शुरू करते समय आप कैसा महसूस कर रहे हैं?</translation>
    </message>
    <message>
        <source>How do you feel now?</source>
        <translation>अब आप कैसा महसूस कर रहे हैं?</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>आप कैसा महसूस कर रहे हैं?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Leave the question unanswered.</source>
        <translation>प्रश्न का उत्तर न दें।</translation>
    </message>
    <message>
        <source>1 calm … 5 very stressed</source>
        <translation>1 शांत … 5 बहुत तनावग्रस्त</translation>
    </message>
</context>
<context>
    <name>FeelingTrendView</name>
    <message>
        <source>How stressed I felt, before and after</source>
        <translation>मुझे कितना तनाव था, पहले और बाद में</translation>
    </message>
    <message>
        <source>before</source>
        <translation>पहले</translation>
    </message>
    <message>
        <source>after</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>how stressed: 1 calm, 5 very stressed</source>
        <translation>कितना तनाव: 1 शांत, 5 बहुत तनावग्रस्त</translation>
    </message>
</context>
<context>
    <name>HelpEnginePlugin</name>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Topics</source>
        <translation>विषय</translation>
    </message>
</context>
<context>
    <name>LevelCodes</name>
    <message>
        <source>Allowed.</source>
        <translation>अनुमति है।</translation>
    </message>
    <message>
        <source>Not Allowed.</source>
        <translation>अनुमति नहीं।</translation>
    </message>
    <message>
        <source>15 Seconds.</source>
        <translation>15 सेकंड।</translation>
    </message>
    <message>
        <source>1 Repetition.</source>
        <translation>1 आवृत्ति।</translation>
    </message>
    <message>
        <source>60 Seconds.</source>
        <translation>60 सेकंड।</translation>
    </message>
    <message>
        <source>3 Repetitions.</source>
        <translation>3 आवृत्तियाँ।</translation>
    </message>
    <message>
        <source>30 Seconds.</source>
        <translation>30 सेकंड।</translation>
    </message>
    <message>
        <source>2 Repetitions.</source>
        <translation>2 आवृत्तियाँ।</translation>
    </message>
</context>
<context>
    <name>PracticeForUser</name>
    <message>
        <source>There is no session called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; नाम का कोई सत्र नहीं है।</translation>
    </message>
    <message>
        <source>There is no user called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; नाम का कोई उपयोगकर्ता नहीं है।</translation>
    </message>
    <message>
        <source>A practice is playing now. Start %1&apos;s break once it is over.</source>
        <translation>अभी एक अभ्यास चल रहा है। उसके पूरा होने पर %1 का विराम शुरू करें।</translation>
    </message>
    <message>
        <source>Pravanta is busy now. Start %1&apos;s break once you are back at the login.</source>
        <translation>प्रवंता अभी व्यस्त है। लॉग इन स्क्रीन पर लौटने के बाद %1 का विराम शुरू करें।</translation>
    </message>
    <message>
        <source>%1 is using Pravanta now, so %2&apos;s break was not started.</source>
        <translation>%1 अभी प्रवंता का उपयोग कर रहे हैं, इसलिए %2 का विराम शुरू नहीं किया गया।</translation>
    </message>
</context>
<context>
    <name>Prescription</name>
    <message>
        <source>please enter the option for your question no %1</source>
        <translation>कृपया प्रश्न क्रमांक %1 का विकल्प चुनें</translation>
    </message>
</context>
<context>
    <name>ProgramTable</name>
    <message>
        <source>Omkar (5 Times)</source>
        <translation>ओंकार (5 बार)</translation>
    </message>
    <message>
        <source>Tadasana</source>
        <translation>ताड़ासन</translation>
    </message>
    <message>
        <source>Tiryak Tadasana</source>
        <translation>तिर्यक ताड़ासन</translation>
    </message>
    <message>
        <source>Kati Chakrasana</source>
        <translation>कटिचक्रासन</translation>
    </message>
    <message>
        <source>Hastapadasana</source>
        <translation>हस्तपादासन</translation>
    </message>
    <message>
        <source>Janusanchalana Type I</source>
        <translation>जानुसंचालन प्रकार I</translation>
    </message>
    <message>
        <source>Janusanchalana Type II</source>
        <translation>जानुसंचालन प्रकार II</translation>
    </message>
    <message>
        <source>Janusanchalana Type III</source>
        <translation>जानुसंचालन प्रकार III</translation>
    </message>
    <message>
        <source>Chakrasana Type I</source>
        <translation>चक्रासन प्रकार I</translation>
    </message>
    <message>
        <source>Chakrasana Type II</source>
        <translation>चक्रासन प्रकार II</translation>
    </message>
    <message>
        <source>Chakrasana Type III</source>
        <translation>चक्रासन प्रकार III</translation>
    </message>
    <message>
        <source>Veerasana</source>
        <translation>वीरासन</translation>
    </message>
    <message>
        <source>Trikonasana</source>
        <translation>त्रिकोणासन</translation>
    </message>
    <message>
        <source>Vajrasana (Chain)</source>
        <translation>वज्रासन (शृंखला)</translation>
    </message>
    <message>
        <source>Shavasana</source>
        <translation>शवासन</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>समूह 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>समूह 2</translation>
    </message>
    <message>
        <source>Group 3</source>
        <translation>समूह 3</translation>
    </message>
    <message>
        <source>Group 4</source>
        <translation>समूह 4</translation>
    </message>
    <message>
        <source>Asana Program</source>
        <translation>आसन कार्यक्रम</translation>
    </message>
    <message>
        <source>(Max 1 Hr.)</source>
        <translation>(अधिकतम 1 घंटा)</translation>
    </message>
    <message>
        <source>As of %1   </source>
        <translation>%1 तक   </translation>
    </message>
    <message>
        <source>Time (Minutes)</source>
        <translation>समय (मिनट)</translation>
    </message>
    <message>
        <source>Personal Yoga Program for  %1</source>
        <translation>%1 का व्यक्तिगत योग कार्यक्रम</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>तैयारी</translation>
    </message>
    <message>
        <source>Total Time=%1 Min.</source>
        <translation>कुल समय = %1 मिनट</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Week of %1: %2</source>
        <translation>%1 का सप्ताह: %2</translation>
    </message>
    <message>
        <source>no practice</source>
        <translation>कोई अभ्यास नहीं</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>दिन %1 / %2</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 सेकंड</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 सेकंड</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 सेकंड</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>%1 in %2 %3</source>
        <translation>%2 %3 में %1</translation>
    </message>
    <message>
        <source>session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>sessions</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>Personal program</source>
        <translation>व्यक्तिगत कार्यक्रम</translation>
    </message>
    <message>
        <source>  %1 (in the program)</source>
        <translation>  %1 (कार्यक्रम में)</translation>
    </message>
    <message>
        <source>Relief session %1</source>
        <translation>राहत सत्र %1</translation>
    </message>
    <message>
        <source>Prevention session %1</source>
        <translation>रोकथाम सत्र %1</translation>
    </message>
    <message>
        <source>Played to the end</source>
        <translation>अंत तक चला</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>रोका गया</translation>
    </message>
    <message>
        <source>Every technique of your schedule played to its end.</source>
        <translation>आपकी समय-सारणी की हर तकनीक अंत तक चली।</translation>
    </message>
    <message>
        <source>Next to learn: %1</source>
        <translation>आगे सीखना है: %1</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>none</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Practice report of %1</source>
        <translation>%1 की अभ्यास रिपोर्ट</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>प्रयोक्ता नाम</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>अवधि</translation>
    </message>
    <message>
        <source>%1 to %2 (the last %3 weeks)</source>
        <translation>%1 से %2 तक (पिछले %3 सप्ताह)</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>अभ्यास</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>इस सप्ताह</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>पिछले सप्ताह</translation>
    </message>
    <message>
        <source>The %1 weeks</source>
        <translation>ये %1 सप्ताह</translation>
    </message>
    <message>
        <source>Learning schedule</source>
        <translation>सीखने की समय-सारणी</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>अभी कोई नहीं</translation>
    </message>
    <message>
        <source>Time each week</source>
        <translation>हर सप्ताह का समय</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>%1 का सप्ताह</translation>
    </message>
    <message>
        <source>How stressed, before and after (1 calm to 5 very stressed)</source>
        <translation>कितना तनाव, पहले और बाद में (1 शांत से 5 बहुत तनावग्रस्त)</translation>
    </message>
    <message>
        <source>No ratings yet.</source>
        <translation>अभी कोई आकलन नहीं।</translation>
    </message>
    <message>
        <source>The techniques of the personal program</source>
        <translation>व्यक्तिगत कार्यक्रम की तकनीकें</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>अनुमति है</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>अनुमति नहीं</translation>
    </message>
    <message>
        <source>The practices of the %1 weeks</source>
        <translation>%1 सप्ताहों के अभ्यास</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>शुरू हुआ</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>सुना</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Work breaks this week</source>
        <translation>इस सप्ताह काम से विराम</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>विराम</translation>
    </message>
    <message>
        <source>Stress before → after</source>
        <translation>तनाव पहले → बाद में</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;हाँ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;नहीं</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
</context>
<context>
    <name>RegistrationRules</name>
    <message>
        <source>Too Young to practice Yoga.</source>
        <translation>योग अभ्यास के लिए आयु बहुत कम है।</translation>
    </message>
    <message>
        <source>The names in this user file are not names Pravanta registers: they are in capitals, with no hidden characters and no blanks at either end, the user name at most %1 characters long and the first and last names at most %2. Nothing has been changed.</source>
        <translation>इस उपयोगकर्ता फ़ाइल के नाम ऐसे नहीं हैं जिन्हें प्रवंता पंजीकृत करता है: नाम बड़े अक्षरों में होते हैं, उनमें कोई छिपा अक्षर नहीं होता और दोनों सिरों पर खाली स्थान नहीं होता, प्रयोक्ता नाम अधिकतम %1 अक्षरों का और पहला नाम व उपनाम अधिकतम %2 अक्षरों के होते हैं। कुछ भी नहीं बदला गया है।</translation>
    </message>
    <message>
        <source>Please Enter User Name</source>
        <translation>कृपया प्रयोक्ता नाम लिखें</translation>
    </message>
    <message>
        <source>Invalid User Name</source>
        <translation>अमान्य प्रयोक्ता नाम</translation>
    </message>
    <message>
        <source>Please Enter Valid Date</source>
        <translation>कृपया मान्य तिथि लिखें</translation>
    </message>
    <message>
        <source>Date Validation</source>
        <translation>तिथि की जाँच</translation>
    </message>
    <message>
        <source>Please enter your First name</source>
        <translation>कृपया अपना पहला नाम लिखें</translation>
    </message>
    <message>
        <source>Please enter your Last name</source>
        <translation>कृपया अपना उपनाम लिखें</translation>
    </message>
    <message>
        <source>Please enter your Password</source>
        <translation>कृपया अपना पासवर्ड लिखें</translation>
    </message>
    <message>
        <source>Please select the Day from the list.</source>
        <translation>कृपया सूची से दिन चुनें।</translation>
    </message>
    <message>
        <source>Please select the month from the list.</source>
        <translation>कृपया सूची से महीना चुनें।</translation>
    </message>
    <message>
        <source>Please enter the Year.</source>
        <translation>कृपया वर्ष लिखें।</translation>
    </message>
    <message>
        <source>Please select the Gender.</source>
        <translation>कृपया लिंग चुनें।</translation>
    </message>
    <message>
        <source> Please Enter Your Birthdate.</source>
        <translation> कृपया अपनी जन्म तिथि लिखें।</translation>
    </message>
    <message>
        <source>You are too Young to practice Yoga, you can listen to Omkar Japa only.</source>
        <translation>योग अभ्यास के लिए आपकी आयु बहुत कम है, आप केवल ओंकार जप सुन सकते हैं।</translation>
    </message>
    <message>
        <source>You are too Young to practice Yoga, you can chant the Omkar Japa.</source>
        <translation>योग अभ्यास के लिए आपकी आयु बहुत कम है, आप ओंकार जप कर सकते हैं।</translation>
    </message>
    <message>
        <source>Enter the valid birthdate.</source>
        <translation>मान्य जन्म तिथि लिखें।</translation>
    </message>
</context>
<context>
    <name>ReminderDialog</name>
    <message>
        <source>Reminders</source>
        <translation>अनुस्मारक</translation>
    </message>
    <message>
        <source>Remind me to practise</source>
        <translation>मुझे अभ्यास का अनुस्मारक दें</translation>
    </message>
    <message>
        <source>A desktop notification on the days and at the time below, also when Pravanta is not running.</source>
        <translation>नीचे दिए दिनों और समय पर डेस्कटॉप सूचना, तब भी जब प्रवंता नहीं चल रहा हो।</translation>
    </message>
    <message>
        <source>On</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>Time of the reminder</source>
        <translation>अनुस्मारक का समय</translation>
    </message>
    <message>
        <source>At</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation>अनुस्मारक सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The reminder is saved, but the desktop could not be set to start reminders when you log in.</source>
        <translation>अनुस्मारक सहेज दिया गया है, पर डेस्कटॉप को लॉग इन पर अनुस्मारक शुरू करने के लिए सेट नहीं किया जा सका।</translation>
    </message>
</context>
<context>
    <name>ReminderRules</name>
    <message>
        <source> and </source>
        <translation> और </translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <translation>दिन %1: %2</translation>
    </message>
    <message>
        <source>Time to practise, %1</source>
        <translation>अभ्यास का समय, %1</translation>
    </message>
</context>
<context>
    <name>ReminderService</name>
    <message>
        <source>Start Pravanta</source>
        <translation>प्रवंता शुरू करें</translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>End Pravanta Session?</source>
        <translation>प्रवंता सत्र समाप्त करें?</translation>
    </message>
    <message>
        <source>This will end the Pravanta Session.</source>
        <translation>इससे प्रवंता सत्र समाप्त हो जाएगा।</translation>
    </message>
    <message>
        <source>This will close the Pravanta Application.</source>
        <translation>इससे प्रवंता प्रोग्राम बंद हो जाएगा।</translation>
    </message>
    <message>
        <source>Close Pravanta?</source>
        <translation>प्रवंता बंद करें?</translation>
    </message>
</context>
<context>
    <name>SettingsRows</name>
    <message>
        <source>Mon</source>
        <translation>सोम</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>रवि</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>You may not be able to see Pravanta properly unless you set the resolution to 800 X 600 or higher.</source>
        <translation>स्क्रीन का रिज़ॉल्यूशन 800 X 600 या उससे अधिक किए बिना आप प्रवंता को ठीक से नहीं देख पाएँगे।</translation>
    </message>
</context>
<context>
    <name>StoreInUse</name>
    <message>
        <source>The list of registered users is in use by another program. Choose Retry once that program has finished, or Cancel to %1.</source>
        <translation>पंजीकृत उपयोगकर्ताओं की सूची किसी दूसरे प्रोग्राम के उपयोग में है। वह प्रोग्राम समाप्त होने पर फिर से प्रयास करें चुनें, या %1 के लिए रद्द करें चुनें।</translation>
    </message>
</context>
<context>
    <name>UserDatabase</name>
    <message>
        <source>The list of registered users can be read but not changed (%1 is read-only). You can log in, but new users and changes will not be kept.</source>
        <translation>पंजीकृत उपयोगकर्ताओं की सूची पढ़ी जा सकती है पर बदली नहीं जा सकती (%1 केवल पढ़ने योग्य है)। आप लॉग इन कर सकते हैं, पर नए उपयोगकर्ता और बदलाव नहीं रखे जाएँगे।</translation>
    </message>
    <message>
        <source>The list of registered users (%1) was saved by a newer version of Pravanta. You can log in, but new users and changes will not be kept: the list stays as the newer version left it.</source>
        <translation>पंजीकृत उपयोगकर्ताओं की सूची (%1) प्रवंता के नए संस्करण से सहेजी गई थी। आप लॉग इन कर सकते हैं, पर नए उपयोगकर्ता और बदलाव नहीं रखे जाएँगे: सूची वैसी ही रहेगी जैसी नए संस्करण ने छोड़ी थी।</translation>
    </message>
    <message>
        <source>The list of registered users (%1) could not be brought up to date for this version of Pravanta. You can log in, but new users, changes and practices will not be kept.</source>
        <translation>पंजीकृत उपयोगकर्ताओं की सूची (%1) प्रवंता के इस संस्करण के लिए अद्यतन नहीं हो सकी। आप लॉग इन कर सकते हैं, पर नए उपयोगकर्ता, बदलाव और अभ्यास नहीं रखे जाएँगे।</translation>
    </message>
    <message>
        <source>The list of registered users could not be read. It has been kept as %1, and a new, empty list has been started.</source>
        <translation>पंजीकृत उपयोगकर्ताओं की सूची पढ़ी नहीं जा सकी। उसे %1 के रूप में रखा गया है, और एक नई, खाली सूची शुरू की गई है।</translation>
    </message>
    <message>
        <source>The list of registered users (%1) is in use by another program and cannot be read now.</source>
        <translation>पंजीकृत उपयोगकर्ताओं की सूची (%1) किसी दूसरे प्रोग्राम के उपयोग में है और अभी पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>The list of registered users cannot be opened: %1. You can go on using Pravanta, but new users and changes will not be kept.</source>
        <translation>पंजीकृत उपयोगकर्ताओं की सूची खोली नहीं जा सकती: %1। आप प्रवंता का उपयोग जारी रख सकते हैं, पर नए उपयोगकर्ता और बदलाव नहीं रखे जाएँगे।</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>This file is not a Pravanta user file.</source>
        <translation>यह फ़ाइल प्रवंता की उपयोगकर्ता फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>This user file is damaged: its version cannot be read.</source>
        <translation>यह उपयोगकर्ता फ़ाइल खराब है: इसका संस्करण पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>This user file was saved by a newer version of Pravanta and cannot be read by this one. Nothing has been changed.</source>
        <translation>यह उपयोगकर्ता फ़ाइल प्रवंता के नए संस्करण से सहेजी गई थी और यह संस्करण इसे नहीं पढ़ सकता। कुछ भी नहीं बदला गया है।</translation>
    </message>
    <message>
        <source>This user file is damaged (%1 cannot be read). Nothing has been changed.</source>
        <translation>यह उपयोगकर्ता फ़ाइल खराब है (%1 पढ़ा नहीं जा सकता)। कुछ भी नहीं बदला गया है।</translation>
    </message>
</context>
<context>
    <name>UserTransfer</name>
    <message>
        <source>Adding the practice journal of %1...</source>
        <translation>%1 की अभ्यास डायरी जोड़ी जा रही है...</translation>
    </message>
    <message>
        <source>Add a user from a file</source>
        <translation>फ़ाइल से उपयोगकर्ता जोड़ें</translation>
    </message>
    <message>
        <source>A user named %1 is already registered here. Replace that user, with all of their practice, by the one in the file, or add the one in the file under another name?</source>
        <translation>%1 नाम का उपयोगकर्ता यहाँ पहले से पंजीकृत है। क्या उस उपयोगकर्ता को, उसके सारे अभ्यास सहित, फ़ाइल वाले उपयोगकर्ता से बदलें, या फ़ाइल वाले उपयोगकर्ता को किसी दूसरे नाम से जोड़ें?</translation>
    </message>
    <message>
        <source> Replacing also turns off the practice reminder %1 has set.</source>
        <translation> बदलने से %1 का लगाया अभ्यास अनुस्मारक भी बंद हो जाएगा।</translation>
    </message>
    <message>
        <source>Replace %1</source>
        <translation>%1 को बदलें</translation>
    </message>
    <message>
        <source>Another name</source>
        <translation>दूसरा नाम</translation>
    </message>
    <message>
        <source>Needs the password of %1 as registered here.</source>
        <translation>यहाँ पंजीकृत %1 का पासवर्ड चाहिए।</translation>
    </message>
    <message>
        <source>Keeps %1 and adds the user in the file under a name you choose.</source>
        <translation>%1 को रखता है और फ़ाइल वाले उपयोगकर्ता को आपके चुने नाम से जोड़ता है।</translation>
    </message>
    <message>
        <source>The password of %1, as registered here:</source>
        <translation>यहाँ पंजीकृत %1 का पासवर्ड:</translation>
    </message>
    <message>
        <source>The Password is not correct. Please try again.</source>
        <translation>पासवर्ड सही नहीं है। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The user name to add the user in the file under:</source>
        <translation>फ़ाइल वाले उपयोगकर्ता को इस प्रयोक्ता नाम से जोड़ें:</translation>
    </message>
    <message>
        <source>The User Name %1 is already registered. Please choose another User Name.</source>
        <translation>प्रयोक्ता नाम %1 पहले से पंजीकृत है। कृपया कोई दूसरा प्रयोक्ता नाम चुनें।</translation>
    </message>
    <message>
        <source>Your data cannot be read from the list of registered users.</source>
        <translation>पंजीकृत उपयोगकर्ताओं की सूची से आपका डेटा पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Save your data</source>
        <translation>अपना डेटा सहेजें</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 पहले से मौजूद है।
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Your data is larger than a user file can hold, so it has not been saved.</source>
        <translation>आपका डेटा एक उपयोगकर्ता फ़ाइल की क्षमता से बड़ा है, इसलिए सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>Your data could not be saved in %1.</source>
        <translation>आपका डेटा %1 में सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Your data has been saved in %1.</source>
        <translation>आपका डेटा %1 में सहेज दिया गया है।</translation>
    </message>
    <message>
        <source>%1 is not a file that can hold a Pravanta user, so it has not been read. Nothing has been changed.</source>
        <translation>%1 ऐसी फ़ाइल नहीं है जिसमें प्रवंता उपयोगकर्ता हो सके, इसलिए इसे पढ़ा नहीं गया। कुछ भी नहीं बदला गया है।</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>फ़ाइल %1 पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>The file %1 is far larger than a Pravanta user file, so it has not been read. Nothing has been changed.</source>
        <translation>फ़ाइल %1 प्रवंता की उपयोगकर्ता फ़ाइल से बहुत बड़ी है, इसलिए इसे पढ़ा नहीं गया। कुछ भी नहीं बदला गया है।</translation>
    </message>
    <message>
        <source>%1 could not be added: the list of registered users cannot be changed.</source>
        <translation>%1 को जोड़ा नहीं जा सका: पंजीकृत उपयोगकर्ताओं की सूची बदली नहीं जा सकती।</translation>
    </message>
    <message>
        <source>%1 has been added. Log in with the password of %1.</source>
        <translation>%1 जोड़ दिया गया है। %1 के पासवर्ड से लॉग इन करें।</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>This page cannot be shown while working offline:&lt;br&gt;%1</source>
        <translation>ऑफ़लाइन काम करते समय यह पृष्ठ नहीं दिखाया जा सकता:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>WorkBreakDialog</name>
    <message>
        <source>Work breaks</source>
        <translation>काम से विराम</translation>
    </message>
    <message>
        <source>Offer me a break in my working day</source>
        <translation>मेरे कामकाजी दिन में मुझे विराम का प्रस्ताव दें</translation>
    </message>
    <message>
        <source>After a spell of work at the computer, a desktop notification offers a short office session, also when Pravanta is not running.</source>
        <translation>कंप्यूटर पर कुछ देर काम करने के बाद एक डेस्कटॉप सूचना एक छोटे कार्यालय सत्र का प्रस्ताव देती है, तब भी जब प्रवंता नहीं चल रहा हो।</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>कामकाजी दिन</translation>
    </message>
    <message>
        <source>Start of the working hours</source>
        <translation>काम के घंटों की शुरुआत</translation>
    </message>
    <message>
        <source>End of the working hours</source>
        <translation>काम के घंटों का अंत</translation>
    </message>
    <message>
        <source>to</source>
        <translation>से</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>काम के घंटे</translation>
    </message>
    <message>
        <source>Minutes of active computer use before a break</source>
        <translation>विराम से पहले कंप्यूटर के सक्रिय उपयोग के मिनट</translation>
    </message>
    <message>
        <source>minutes of active computer use</source>
        <translation>मिनट कंप्यूटर के सक्रिय उपयोग के बाद</translation>
    </message>
    <message>
        <source>A break after</source>
        <translation>विराम</translation>
    </message>
    <message>
        <source>Office relief session of %1 minutes</source>
        <translation>%1 मिनट का कार्यालय राहत सत्र</translation>
    </message>
    <message>
        <source>The session a break offers</source>
        <translation>विराम में प्रस्तावित सत्र</translation>
    </message>
    <message>
        <source>The break</source>
        <translation>विराम</translation>
    </message>
    <message>
        <source>Once a day, also the office prevention session</source>
        <translation>दिन में एक बार, कार्यालय रोकथाम सत्र भी</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>Length of the prevention session</source>
        <translation>रोकथाम सत्र की अवधि</translation>
    </message>
    <message>
        <source>Time of the prevention session</source>
        <translation>रोकथाम सत्र का समय</translation>
    </message>
    <message>
        <source>at</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>The session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>The work breaks could not be saved.</source>
        <translation>काम से विराम सहेजे नहीं जा सके।</translation>
    </message>
    <message>
        <source>The work breaks are saved, but the desktop could not be set to start them when you log in.</source>
        <translation>काम से विराम सहेज दिए गए हैं, पर डेस्कटॉप को लॉग इन पर उन्हें शुरू करने के लिए सेट नहीं किया जा सका।</translation>
    </message>
</context>
<context>
    <name>WorkBreakService</name>
    <message>
        <source>Time for a %1-minute break, %2</source>
        <translation>%1 मिनट के विराम का समय, %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
    <message>
        <source>In 10 minutes</source>
        <translation>10 मिनट में</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
</context>
<context>
    <name>artwork</name>
    <message>
        <source>Yoga for stress management</source>
        <translation>तनाव प्रबंधन के लिए योग</translation>
    </message>
</context>
<context>
    <name>feeling</name>
    <message>
        <source>Calm</source>
        <translation>शांत</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>तनावमुक्त</translation>
    </message>
    <message>
        <source>A little tense</source>
        <translation>थोड़ा तनाव</translation>
    </message>
    <message>
        <source>Stressed</source>
        <translation>तनावग्रस्त</translation>
    </message>
    <message>
        <source>Very stressed</source>
        <translation>बहुत तनावग्रस्त</translation>
    </message>
    <message>
        <source>1: I feel calm.</source>
        <translation>1: मैं शांत हूँ।</translation>
    </message>
    <message>
        <source>2: I feel mostly relaxed.</source>
        <translation>2: मैं अधिकतर तनावमुक्त हूँ।</translation>
    </message>
    <message>
        <source>3: I feel a little tense.</source>
        <translation>3: मुझे थोड़ा तनाव है।</translation>
    </message>
    <message>
        <source>4: I feel stressed.</source>
        <translation>4: मुझे तनाव है।</translation>
    </message>
    <message>
        <source>5: I feel very stressed.</source>
        <translation>5: मुझे बहुत तनाव है।</translation>
    </message>
    <message>
        <source>No ratings yet.</source>
        <translation>अभी कोई आकलन नहीं।</translation>
    </message>
    <message>
        <source>%1 before</source>
        <translation>%1 पहले</translation>
    </message>
    <message>
        <source>%1 after</source>
        <translation>%1 बाद में</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Pravanta</source>
        <translation>प्रवंता</translation>
    </message>
    <message>
        <source>Made by the Pravanta team for your own practice at home.
Pravanta enables the Yoga Training courses to be played on the Personal Computer. You can get the rich multimedia experience.</source>
        <translation>प्रवंता टीम द्वारा घर पर आपके अपने अभ्यास के लिए बनाया गया।
प्रवंता योग प्रशिक्षण पाठ्यक्रमों को पर्सनल कंप्यूटर पर चलाता है। आप समृद्ध मल्टीमीडिया अनुभव पा सकते हैं।</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law. Copying or distributing it, or any part of it, without permission is not allowed.</source>
        <translation>चेतावनी: यह प्रोग्राम कॉपीराइट कानून द्वारा संरक्षित है। बिना अनुमति इसकी या इसके किसी भाग की प्रतिलिपि बनाना या वितरण करना वर्जित है।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Click To Exit.</source>
        <translation>बाहर निकलने के लिए क्लिक करें।</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;सिस्टम जानकारी...</translation>
    </message>
    <message>
        <source>Click To See The system Information.</source>
        <translation>सिस्टम की जानकारी देखने के लिए क्लिक करें।</translation>
    </message>
    <message>
        <source>System Info...</source>
        <translation>सिस्टम जानकारी...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 का परिचय</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>संस्करण %1.%2.%3</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>सिस्टम जानकारी अभी उपलब्ध नहीं है</translation>
    </message>
</context>
<context>
    <name>frmAsanaVideo</name>
    <message>
        <source>Now playing</source>
        <translation>अभी चल रहा है</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Keys: Space pauses or resumes, P plays the previous item, R repeats this item, N plays the next item, Left and Right go back or ahead ten seconds.</source>
        <translation>कुंजियाँ: Space रोकता या फिर चलाता है, P पिछला भाग चलाता है, R यह भाग दोहराता है, N अगला भाग चलाता है, बाएँ और दाएँ तीर दस सेकंड पीछे या आगे ले जाते हैं।</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>प्लेयर</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Pause or go on (Space).</source>
        <translation>रोकें या जारी रखें (Space)।</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>बीता समय</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>कुल समय</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>आवाज़</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>Back to the previous item; on the first, start it again (P).</source>
        <translation>पिछले भाग पर लौटें; पहले भाग पर, उसे फिर से शुरू करें (P)।</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>दोहराएँ</translation>
    </message>
    <message>
        <source>Play this item again from its start (R).</source>
        <translation>यह भाग शुरू से फिर चलाएँ (R)।</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>On to the next item; on the last, the end (N).</source>
        <translation>अगले भाग पर जाएँ; अंतिम भाग पर, समाप्त करें (N)।</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Click Here To Exit From Asana Video.</source>
        <translation>आसन वीडियो से बाहर निकलने के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Asana Video</source>
        <translation>आसन वीडियो</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Technique video</source>
        <translation>तकनीक का वीडियो</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>छोड़ा गया</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>Personal Program for  %1</source>
        <translation>%1 का व्यक्तिगत कार्यक्रम</translation>
    </message>
    <message>
        <source>Continue where you stopped</source>
        <translation>जहाँ रुके थे वहीं से जारी रखें</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>शुरू से आरंभ करें</translation>
    </message>
    <message>
        <source>1: Go on from %1.</source>
        <translation>1: %1 से जारी रखें।</translation>
    </message>
    <message>
        <source>2: Play the whole program from its first item.</source>
        <translation>2: पूरा कार्यक्रम पहले भाग से चलाएँ।</translation>
    </message>
    <message>
        <source>Continue your program?</source>
        <translation>अपना कार्यक्रम जारी रखें?</translation>
    </message>
    <message>
        <source>Your last program stopped at %1. Press 1 to continue where you stopped, or 2 (or Esc) to start from the beginning.</source>
        <translation>आपका पिछला कार्यक्रम %1 पर रुका था। जहाँ रुके थे वहीं से जारी रखने के लिए 1 दबाएँ, या शुरू से आरंभ करने के लिए 2 (या Esc) दबाएँ।</translation>
    </message>
    <message>
        <source>%1 was passed over: %2 is missing or damaged.</source>
        <translation>%1 छोड़ दिया गया: %2 नहीं मिली या खराब है।</translation>
    </message>
    <message>
        <source>Now your pesonal program is over.</source>
        <translation>अब आपका व्यक्तिगत कार्यक्रम समाप्त हुआ।</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Part %1 of %2: %3</source>
        <translation>भाग %1 / %2: %3</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>आप कैसा महसूस कर रहे हैं?</translation>
    </message>
    <message>
        <source>The disk is full, so your practice cannot be recorded now. Pravanta keeps it and records it as soon as there is room again: make some room before you end Pravanta.</source>
        <translation>डिस्क भर गई है, इसलिए आपका अभ्यास अभी दर्ज नहीं हो सकता। प्रवंता इसे रखे रहता है और जगह होते ही दर्ज कर देगा: प्रवंता बंद करने से पहले कुछ जगह खाली करें।</translation>
    </message>
</context>
<context>
    <name>frmBackache</name>
    <message>
        <source> 1.   Mark the pain severity on the scale of
0 to 100.</source>
        <translation> 1.   0 से 100 के पैमाने पर दर्द की
गंभीरता अंकित करें।</translation>
    </message>
    <message>
        <source>Pain severity, 0 to 100</source>
        <translation>दर्द की गंभीरता, 0 से 100</translation>
    </message>
    <message>
        <source> 2.   Can you perform normal activities in
the morning  after getting up ?</source>
        <translation> 2.   क्या आप सुबह उठने के बाद सामान्य
काम कर पाते हैं?</translation>
    </message>
    <message>
        <source>Normal activities in the morning</source>
        <translation>सुबह के सामान्य काम</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source> 3.   Do you need  tablets or treatment  to control
the backache?</source>
        <translation> 3.   क्या कमर दर्द पर नियंत्रण के लिए आपको
गोलियों या उपचार की ज़रूरत होती है?</translation>
    </message>
    <message>
        <source>Tablets or treatment</source>
        <translation>गोलियाँ या उपचार</translation>
    </message>
    <message>
        <source> 4.   Very bad episodes in last one month?</source>
        <translation> 4.   पिछले एक महीने में बहुत तेज़ दौरे?</translation>
    </message>
    <message>
        <source>Very bad episodes in last one month</source>
        <translation>पिछले एक महीने में बहुत तेज़ दौरे</translation>
    </message>
    <message>
        <source> No. in last month.</source>
        <translation> पिछले महीने में संख्या।</translation>
    </message>
    <message>
        <source> Enter 0 for none.</source>
        <translation> कोई नहीं तो 0 लिखें।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Exit Backache Details.</source>
        <translation>कमर दर्द के विवरण से बाहर निकलें।</translation>
    </message>
    <message>
        <source>Backache Details</source>
        <translation>कमर दर्द का विवरण</translation>
    </message>
    <message>
        <source>Please type a No.</source>
        <translation>कृपया संख्या लिखें।</translation>
    </message>
    <message>
        <source>Please select the option. </source>
        <translation>कृपया विकल्प चुनें। </translation>
    </message>
</context>
<context>
    <name>frmDisclaimer</name>
    <message>
        <source>I   Agree</source>
        <translation>मैं सहमत हूँ</translation>
    </message>
    <message>
        <source>I  Don&apos;t  Agree</source>
        <translation>मैं सहमत नहीं हूँ</translation>
    </message>
    <message>
        <source>Disclaimer </source>
        <translation>अस्वीकरण </translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>उपयोग की शर्तें</translation>
    </message>
</context>
<context>
    <name>frmFurtherProgram</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Further Program</source>
        <translation>आगे का कार्यक्रम</translation>
    </message>
    <message>
        <source>Techniques of your program</source>
        <translation>आपके कार्यक्रम की तकनीकें</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>तकनीक</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>अभ्यास</translation>
    </message>
    <message>
        <source>The whole program of %1</source>
        <translation>%1 का पूरा कार्यक्रम</translation>
    </message>
</context>
<context>
    <name>frmGeneralDetails</name>
    <message>
        <source>Home</source>
        <translation>मुख्य पृष्ठ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>आभार</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>  Home         Help          Credits            Exit</source>
        <translation>  मुख्य पृष्ठ     सहायता      आभार      बाहर निकलें</translation>
    </message>
    <message>
        <source> We are going to provide you a personalized consultation for Stress Management and Performance Improvement Yoga Program,                depending upon the personal information you fill. </source>
        <translation> आपके द्वारा भरी गई व्यक्तिगत जानकारी के आधार पर हम आपको तनाव प्रबंधन और कार्यक्षमता सुधार के योग कार्यक्रम के लिए व्यक्तिगत परामर्श देंगे। </translation>
    </message>
    <message>
        <source>The Selection Of Asanas and other Yogic Processes depends upon your problem, so carefully select the option</source>
        <translation>आसनों और अन्य यौगिक क्रियाओं का चयन आपकी समस्या पर निर्भर करता है, इसलिए विकल्प ध्यान से चुनें</translation>
    </message>
    <message>
        <source>•</source>
        <translation>•</translation>
    </message>
    <message>
        <source>Mandatory</source>
        <translation>अनिवार्य</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> पहला नाम</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>पहला नाम</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> उपनाम</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>उपनाम</translation>
    </message>
    <message>
        <source> User Name</source>
        <translation> प्रयोक्ता नाम</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>प्रयोक्ता नाम</translation>
    </message>
    <message>
        <source>  (max 12 characters)</source>
        <translation>  (अधिकतम 12 अक्षर)</translation>
    </message>
    <message>
        <source> Password</source>
        <translation> पासवर्ड</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>  (max 8 characters)</source>
        <translation>  (अधिकतम 8 अक्षर)</translation>
    </message>
    <message>
        <source> Birth Date</source>
        <translation> जन्म तिथि</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>जन्म का महीना</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>जन्म का दिन</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>जन्म का वर्ष</translation>
    </message>
    <message>
        <source>( mm / dd / yyyy )</source>
        <translation>(मास/दिन/वर्ष)</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>लिंग</translation>
    </message>
    <message>
        <source>M</source>
        <translation>पु</translation>
    </message>
    <message>
        <source>F</source>
        <translation>म</translation>
    </message>
    <message>
        <source>Pollution</source>
        <translation>प्रदूषण</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>व्यायाम</translation>
    </message>
    <message>
        <source>Working Position</source>
        <translation>काम करने की स्थिति</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>बैठकर</translation>
    </message>
    <message>
        <source>Standing</source>
        <translation>खड़े होकर</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>वाहन</translation>
    </message>
    <message>
        <source>2-Wheeler</source>
        <translation>दोपहिया</translation>
    </message>
    <message>
        <source>4-Wheeler</source>
        <translation>चारपहिया</translation>
    </message>
    <message>
        <source>No Vehicle</source>
        <translation>वाहन नहीं</translation>
    </message>
    <message>
        <source>Daily Travel Time</source>
        <translation>प्रतिदिन यात्रा का समय</translation>
    </message>
    <message>
        <source>&lt; 1/2  Hr</source>
        <translation>&lt;1/2 घं.</translation>
    </message>
    <message>
        <source>@ 1.5 Hr</source>
        <translation>@1.5 घं.</translation>
    </message>
    <message>
        <source>&gt; 1.5 Hr</source>
        <translation>&gt;1.5 घं.</translation>
    </message>
    <message>
        <source>Mental Strain</source>
        <translation>मानसिक तनाव</translation>
    </message>
    <message>
        <source>Rare</source>
        <translation>कम</translation>
    </message>
    <message>
        <source>Often</source>
        <translation>अक्सर</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>लगातार</translation>
    </message>
    <message>
        <source> Please go to  the Detailed Medical History Form to describe the severity of your problem. Depending upon the selection, you will be           given the personalized program of Yogasanas. </source>
        <translation> अपनी समस्या की गंभीरता बताने के लिए कृपया विस्तृत चिकित्सा इतिहास फ़ॉर्म पर जाएँ। आपके चयन के आधार पर आपको योगासनों का व्यक्तिगत कार्यक्रम दिया जाएगा। </translation>
    </message>
    <message>
        <source> Mandatory Field</source>
        <translation> अनिवार्य प्रविष्टि</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>फिर से शुरू</translation>
    </message>
    <message>
        <source>Click Here To Reset All The Entries.</source>
        <translation>सभी प्रविष्टियाँ मिटाने के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Click Here For Medical Form.</source>
        <translation>चिकित्सा फ़ॉर्म के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Fill in your First Name, Last Name, a User Name of up to 12 characters and a Password of up to 8 characters, choose your Birth Date (month, day, year) and your Gender, and answer the questions about your way of life. Every field marked with a bullet must be filled.

Click Next to go on to the Detailed Medical History Form, or Reset to start again.</source>
        <translation>अपना पहला नाम, उपनाम, अधिकतम 12 अक्षरों का प्रयोक्ता नाम और अधिकतम 8 अक्षरों का पासवर्ड भरें, अपनी जन्म तिथि (महीना, दिन, वर्ष) और लिंग चुनें, और अपनी जीवनशैली के प्रश्नों के उत्तर दें। बिंदु से चिह्नित हर प्रविष्टि भरना अनिवार्य है।

विस्तृत चिकित्सा इतिहास फ़ॉर्म पर जाने के लिए आगे पर, या फिर से शुरू करने के लिए फिर से शुरू पर क्लिक करें।</translation>
    </message>
    <message>
        <source> General Details</source>
        <translation> सामान्य विवरण</translation>
    </message>
    <message>
        <source>go back to your details</source>
        <translation>अपने विवरण पर लौटें</translation>
    </message>
    <message>
        <source>The User Name %1 is already registered. Please choose another User Name.</source>
        <translation>प्रयोक्ता नाम %1 पहले से पंजीकृत है। कृपया कोई दूसरा प्रयोक्ता नाम चुनें।</translation>
    </message>
    <message>
        <source>Your details could not be kept in the list of registered users, so you will not be able to log in with them later. You can go on using Pravanta now.</source>
        <translation>आपका विवरण पंजीकृत उपयोगकर्ताओं की सूची में नहीं रखा जा सका, इसलिए आप बाद में इससे लॉग इन नहीं कर पाएँगे। आप अभी प्रवंता का उपयोग जारी रख सकते हैं।</translation>
    </message>
    <message>
        <source>Please go to  the Detailed Medical History Form to describe the severity of your problem. Depending upon the</source>
        <translation>अपनी समस्या की गंभीरता बताने के लिए कृपया विस्तृत चिकित्सा इतिहास फ़ॉर्म पर जाएँ।</translation>
    </message>
    <message>
        <source>selection, you will be given the personalized program of Yogasanas. </source>
        <translation>आपके चयन के आधार पर आपको योगासनों का व्यक्तिगत कार्यक्रम दिया जाएगा। </translation>
    </message>
    <message>
        <source>We are going to provide you a personalized consultation for Stress Management and Performance Improvement</source>
        <translation>आपके द्वारा भरी गई व्यक्तिगत जानकारी के आधार पर हम आपको तनाव प्रबंधन और कार्यक्षमता सुधार के</translation>
    </message>
    <message>
        <source>Yoga Program,depending upon the personal information you fill.</source>
        <translation>योग कार्यक्रम के लिए व्यक्तिगत परामर्श देंगे।</translation>
    </message>
    <message>
        <source>Please go to  the Detailed Medical History Form to describe the severity of your problem. Depending upon the selection,</source>
        <translation>अपनी समस्या की गंभीरता बताने के लिए कृपया विस्तृत चिकित्सा इतिहास फ़ॉर्म पर जाएँ।</translation>
    </message>
    <message>
        <source>you will be given the personalized program of Yogasanas. </source>
        <translation>आपके चयन के आधार पर आपको योगासनों का व्यक्तिगत कार्यक्रम दिया जाएगा। </translation>
    </message>
    <message>
        <source>We are going to provide you a personalized consultation for Stress Management and Performance Improvement Yoga Program,depending upon the personal information you fill.</source>
        <translation>आपके द्वारा भरी गई व्यक्तिगत जानकारी के आधार पर हम आपको तनाव प्रबंधन और कार्यक्षमता सुधार के योग कार्यक्रम के लिए व्यक्तिगत परामर्श देंगे।</translation>
    </message>
</context>
<context>
    <name>frmHeadache</name>
    <message>
        <source> 1.   Mark the pain severity on the scale of
0 to 100.</source>
        <translation> 1.   0 से 100 के पैमाने पर दर्द की
गंभीरता अंकित करें।</translation>
    </message>
    <message>
        <source>Pain severity, 0 to 100</source>
        <translation>दर्द की गंभीरता, 0 से 100</translation>
    </message>
    <message>
        <source> 2.   Can you perform normal activities
in the morning  after getting up ?</source>
        <translation> 2.   क्या आप सुबह उठने के बाद सामान्य
काम कर पाते हैं?</translation>
    </message>
    <message>
        <source>Normal activities in the morning</source>
        <translation>सुबह के सामान्य काम</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source> 3.   Do you need  tablets or treatment  to control the
headache?</source>
        <translation> 3.   क्या सिरदर्द पर नियंत्रण के लिए आपको
गोलियों या उपचार की ज़रूरत होती है?</translation>
    </message>
    <message>
        <source>Tablets or treatment</source>
        <translation>गोलियाँ या उपचार</translation>
    </message>
    <message>
        <source> 4.   Very bad episodes in last 1 month?</source>
        <translation> 4.   पिछले 1 महीने में बहुत तेज़ दौरे?</translation>
    </message>
    <message>
        <source>Very bad episodes in last 1 month</source>
        <translation>पिछले 1 महीने में बहुत तेज़ दौरे</translation>
    </message>
    <message>
        <source>No. in last month</source>
        <translation>पिछले महीने में संख्या</translation>
    </message>
    <message>
        <source>Enter 0 for none.</source>
        <translation>कोई नहीं तो 0 लिखें।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Exit Headache Details.</source>
        <translation>सिरदर्द के विवरण से बाहर निकलें।</translation>
    </message>
    <message>
        <source>Headache Details</source>
        <translation>सिरदर्द का विवरण</translation>
    </message>
    <message>
        <source>Please Type a Number.</source>
        <translation>कृपया एक संख्या लिखें।</translation>
    </message>
    <message>
        <source> Please select the option.</source>
        <translation> कृपया विकल्प चुनें।</translation>
    </message>
</context>
<context>
    <name>frmHeart</name>
    <message>
        <source> 1.   How much distance you can walk /run without
getting chest pain?</source>
        <translation> 1.   सीने में दर्द हुए बिना आप कितनी दूर
चल / दौड़ सकते हैं?</translation>
    </message>
    <message>
        <source>Distance you can walk or run without chest pain</source>
        <translation>सीने में दर्द के बिना चलने या दौड़ने की दूरी</translation>
    </message>
    <message>
        <source> 2.   Number of times in last week when you had to
take extra treatment for chest pain.</source>
        <translation> 2.   पिछले सप्ताह सीने के दर्द के लिए कितनी बार
अतिरिक्त उपचार लेना पड़ा।</translation>
    </message>
    <message>
        <source>Times of extra treatment for chest pain in last week</source>
        <translation>पिछले सप्ताह सीने के दर्द के लिए अतिरिक्त उपचार की संख्या</translation>
    </message>
    <message>
        <source>No. of times </source>
        <translation>कितनी बार </translation>
    </message>
    <message>
        <source> 3.   Number of hospital admissions in last 6 months.</source>
        <translation> 3.   पिछले 6 महीनों में अस्पताल में भर्ती की संख्या।</translation>
    </message>
    <message>
        <source>Hospital admissions in last 6 months</source>
        <translation>पिछले 6 महीनों में अस्पताल में भर्ती</translation>
    </message>
    <message>
        <source> 4.   Number of chest pain episodes in last 15 days.</source>
        <translation> 4.   पिछले 15 दिनों में सीने में दर्द के दौरे।</translation>
    </message>
    <message>
        <source>Chest pain episodes in last 15 days</source>
        <translation>पिछले 15 दिनों में सीने में दर्द के दौरे</translation>
    </message>
    <message>
        <source> 5.   Number of days when daily schedule got affected
by your  disease in last 1 month.  </source>
        <translation> 5.   पिछले 1 महीने में कितने दिन रोग से आपकी
दैनिक समय-सारणी प्रभावित हुई।  </translation>
    </message>
    <message>
        <source>Days the daily schedule was affected in last month</source>
        <translation>पिछले महीने में समय-सारणी प्रभावित होने के दिन</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Exit Heart Details.</source>
        <translation>हृदय के विवरण से बाहर निकलें।</translation>
    </message>
    <message>
        <source>Heart Details</source>
        <translation>हृदय का विवरण</translation>
    </message>
    <message>
        <source> Please select the option.</source>
        <translation> कृपया विकल्प चुनें।</translation>
    </message>
    <message>
        <source>Select the Distance</source>
        <translation>दूरी चुनें</translation>
    </message>
</context>
<context>
    <name>frmHypertension</name>
    <message>
        <source> 1.  Mark the overall satisfaction  level at home
and at workplace on the scale of  0 to 100.</source>
        <translation> 1.   0 से 100 के पैमाने पर घर और कार्यस्थल
पर अपनी कुल संतुष्टि अंकित करें।</translation>
    </message>
    <message>
        <source>Overall satisfaction, 0 to 100</source>
        <translation>कुल संतुष्टि, 0 से 100</translation>
    </message>
    <message>
        <source>Enter 0 for none.</source>
        <translation>कोई नहीं तो 0 लिखें।</translation>
    </message>
    <message>
        <source> 2.   Number of times your Blood Pressure was high
out of last 10 readings.</source>
        <translation> 2.   पिछली 10 जाँचों में कितनी बार आपका
रक्तचाप अधिक था।</translation>
    </message>
    <message>
        <source>Times the blood pressure was high out of last 10 readings</source>
        <translation>पिछली 10 जाँचों में रक्तचाप अधिक होने की संख्या</translation>
    </message>
    <message>
        <source>No. of times </source>
        <translation>कितनी बार </translation>
    </message>
    <message>
        <source> 3.   Number of times you experienced emotional swings
along with sweating , pounding of heart and/or
headache.</source>
        <translation> 3.   कितनी बार पसीने, तेज़ धड़कन और/या सिरदर्द
के साथ भावनात्मक उतार-चढ़ाव हुए।</translation>
    </message>
    <message>
        <source>Times of emotional swings</source>
        <translation>भावनात्मक उतार-चढ़ाव की संख्या</translation>
    </message>
    <message>
        <source> 4.   Are you on regular medicines for hypertension?</source>
        <translation> 4.   क्या आप उच्च रक्तचाप की दवाएँ नियमित लेते हैं?</translation>
    </message>
    <message>
        <source>Regular medicines for hypertension</source>
        <translation>उच्च रक्तचाप की नियमित दवाएँ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Exit Hypertension Details.</source>
        <translation>उच्च रक्तचाप के विवरण से बाहर निकलें।</translation>
    </message>
    <message>
        <source>Hypertension Details</source>
        <translation>उच्च रक्तचाप का विवरण</translation>
    </message>
    <message>
        <source>Please type a No.</source>
        <translation>कृपया संख्या लिखें।</translation>
    </message>
    <message>
        <source>Please select the option.</source>
        <translation>कृपया विकल्प चुनें।</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>User Name</source>
        <translation>प्रयोक्ता नाम</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Regular Courses...</source>
        <translation>नियमित पाठ्यक्रम...</translation>
    </message>
    <message>
        <source>Regular Courses</source>
        <translation>नियमित पाठ्यक्रम</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>नया उपयोगकर्ता</translation>
    </message>
    <message>
        <source>New User Registration Form</source>
        <translation>नए उपयोगकर्ता का पंजीकरण फ़ॉर्म</translation>
    </message>
    <message>
        <source>Quick Tour</source>
        <translation>संक्षिप्त परिचय</translation>
    </message>
    <message>
        <source>Pravanta Tour</source>
        <translation>प्रवंता परिचय</translation>
    </message>
    <message>
        <source>Add from file</source>
        <translation>फ़ाइल से जोड़ें</translation>
    </message>
    <message>
        <source>Add a user saved from Pravanta on another computer.</source>
        <translation>किसी दूसरे कंप्यूटर पर प्रवंता से सहेजा गया उपयोगकर्ता जोड़ें।</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Relief in Home</source>
        <translation>घर पर राहत</translation>
    </message>
    <message>
        <source>.....RH-10 Minutes</source>
        <translation>.....घर पर राहत - 10 मिनट</translation>
    </message>
    <message>
        <source>.....RH-20 Minutes</source>
        <translation>.....घर पर राहत - 20 मिनट</translation>
    </message>
    <message>
        <source>.....RH-30 Minutes</source>
        <translation>.....घर पर राहत - 30 मिनट</translation>
    </message>
    <message>
        <source>.....RH-40 Minutes</source>
        <translation>.....घर पर राहत - 40 मिनट</translation>
    </message>
    <message>
        <source>.....RH-50 Minutes</source>
        <translation>.....घर पर राहत - 50 मिनट</translation>
    </message>
    <message>
        <source>.....RH-60 Minutes</source>
        <translation>.....घर पर राहत - 60 मिनट</translation>
    </message>
    <message>
        <source>Prevention (Home)</source>
        <translation>रोकथाम (घर)</translation>
    </message>
    <message>
        <source>.....PH-15 Minutes</source>
        <translation>.....घर पर रोकथाम - 15 मिनट</translation>
    </message>
    <message>
        <source>.....PH-30 Minutes</source>
        <translation>.....घर पर रोकथाम - 30 मिनट</translation>
    </message>
    <message>
        <source>.....PH-45 Minutes</source>
        <translation>.....घर पर रोकथाम - 45 मिनट</translation>
    </message>
    <message>
        <source>.....PH-60 Minutes</source>
        <translation>.....घर पर रोकथाम - 60 मिनट</translation>
    </message>
    <message>
        <source>Pravanta(Login)</source>
        <translation>प्रवंता (लॉग इन)</translation>
    </message>
    <message>
        <source>quit Pravanta</source>
        <translation>प्रवंता बंद करें</translation>
    </message>
    <message>
        <source>Please select your User Name from the list.</source>
        <translation>कृपया सूची से अपना प्रयोक्ता नाम चुनें।</translation>
    </message>
    <message>
        <source>Please enter your Password</source>
        <translation>कृपया अपना पासवर्ड लिखें</translation>
    </message>
    <message>
        <source>The Password is not correct. Please try again.</source>
        <translation>पासवर्ड सही नहीं है। कृपया फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>frmMedicalDetails</name>
    <message>
        <source>The Selection Of Asanas and other Yogic Processes depends upon your problem, so carefully select the option</source>
        <translation>आसनों और अन्य यौगिक क्रियाओं का चयन आपकी समस्या पर निर्भर करता है, इसलिए विकल्प ध्यान से चुनें</translation>
    </message>
    <message>
        <source>  Home         Help          Credits            Exit</source>
        <translation>  मुख्य पृष्ठ     सहायता      आभार      बाहर निकलें</translation>
    </message>
    <message>
        <source>Do you</source>
        <translation>क्या आप</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>प्रयोक्ता नाम</translation>
    </message>
    <message>
        <source> 1. Become angry?</source>
        <translation> 1. क्रोधित होते हैं?</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>Sometimes</source>
        <translation>कभी-कभी</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>हमेशा</translation>
    </message>
    <message>
        <source> 2. Have fear in mind?</source>
        <translation> 2. मन में डर रहता है?</translation>
    </message>
    <message>
        <source> 3. Shout unnecessarily?</source>
        <translation> 3. बिना कारण चिल्लाते हैं?</translation>
    </message>
    <message>
        <source> 4. Blame others?</source>
        <translation> 4. दूसरों को दोष देते हैं?</translation>
    </message>
    <message>
        <source> 5. Feel tired?</source>
        <translation> 5. थकान महसूस करते हैं?</translation>
    </message>
    <message>
        <source> 6. Feel uneasy?</source>
        <translation> 6. बेचैनी महसूस करते हैं?</translation>
    </message>
    <message>
        <source> 7. Concentrate?</source>
        <translation> 7. ध्यान लगा पाते हैं?</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>तीव्र</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>कमज़ोर</translation>
    </message>
    <message>
        <source> 8. Memorize?</source>
        <translation> 8. याद रख पाते हैं?</translation>
    </message>
    <message>
        <source> 9. Have Sound Sleep?</source>
        <translation> 9. गहरी नींद सोते हैं?</translation>
    </message>
    <message>
        <source>If No Click Details</source>
        <translation>नहीं तो विवरण दबाएँ</translation>
    </message>
    <message>
        <source>Sleep details</source>
        <translation>नींद का विवरण</translation>
    </message>
    <message>
        <source> 10. Have Dreams in sleep?</source>
        <translation> 10. नींद में सपने आते हैं?</translation>
    </message>
    <message>
        <source> 11. Have Backache ?</source>
        <translation> 11. कमर दर्द होता है?</translation>
    </message>
    <message>
        <source>If Yes Click Details</source>
        <translation>हाँ तो विवरण दबाएँ</translation>
    </message>
    <message>
        <source>Backache details</source>
        <translation>कमर दर्द का विवरण</translation>
    </message>
    <message>
        <source> 12. Have Headache?</source>
        <translation> 12. सिरदर्द होता है?</translation>
    </message>
    <message>
        <source>Headache details</source>
        <translation>सिरदर्द का विवरण</translation>
    </message>
    <message>
        <source> 13. Have Hypertension?</source>
        <translation> 13. उच्च रक्तचाप है?</translation>
    </message>
    <message>
        <source>Hypertension details</source>
        <translation>उच्च रक्तचाप का विवरण</translation>
    </message>
    <message>
        <source> 14. Any Surgery?</source>
        <translation> 14. कोई शल्य चिकित्सा?</translation>
    </message>
    <message>
        <source>Before 6 months or no surgery</source>
        <translation>6 महीने से पहले या कोई नहीं</translation>
    </message>
    <message>
        <source>Before 3 months</source>
        <translation>3 महीने से पहले</translation>
    </message>
    <message>
        <source>Within 3 months</source>
        <translation>3 महीनों के भीतर</translation>
    </message>
    <message>
        <source> 15. Heart Problem?</source>
        <translation> 15. हृदय रोग?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Heart problem details</source>
        <translation>हृदय रोग का विवरण</translation>
    </message>
    <message>
        <source> 16. Daily Schedule</source>
        <translation> 16. दैनिक समय-सारणी</translation>
    </message>
    <message>
        <source>Less Busy</source>
        <translation>कम व्यस्त</translation>
    </message>
    <message>
        <source>Very Busy</source>
        <translation>बहुत व्यस्त</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Click Here To Edit General Details Form.</source>
        <translation>सामान्य विवरण फ़ॉर्म बदलने के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Click Here To Save Medical Details.</source>
        <translation>चिकित्सा विवरण सहेजने के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>मुख्य पृष्ठ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>आभार</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Medical Details</source>
        <translation>चिकित्सा विवरण</translation>
    </message>
</context>
<context>
    <name>frmPProgram</name>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Click Here To  Play The Entire Program.</source>
        <translation>पूरा कार्यक्रम चलाने के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट</translation>
    </message>
    <message>
        <source>Click To Print Personal Program.</source>
        <translation>व्यक्तिगत कार्यक्रम प्रिंट करने के लिए क्लिक करें।</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Click Here To Exit From Personalised Program.</source>
        <translation>व्यक्तिगत कार्यक्रम से बाहर निकलने के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Personalised Program</source>
        <translation>व्यक्तिगत कार्यक्रम</translation>
    </message>
    <message>
        <source>Personal program</source>
        <translation>व्यक्तिगत कार्यक्रम</translation>
    </message>
    <message>
        <source>Learning schedule</source>
        <translation>सीखने की समय-सारणी</translation>
    </message>
    <message>
        <source>Click the Yoga technique name to learn.</source>
        <translation>सीखने के लिए योग तकनीक के नाम पर क्लिक करें।</translation>
    </message>
    <message>
        <source>The Personal Program could not be printed.</source>
        <translation>व्यक्तिगत कार्यक्रम प्रिंट नहीं हो सका।</translation>
    </message>
    <message>
        <source>The Personal Program cannot be printed: printing is not installed.</source>
        <translation>व्यक्तिगत कार्यक्रम प्रिंट नहीं किया जा सकता: प्रिंटिंग इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>The next update is scheduled for March 12, 2002</source>
        <translation>अगला अद्यतन 12 मार्च 2002 को होना तय है</translation>
    </message>
</context>
<context>
    <name>frmPTour1</name>
    <message>
        <source>Home</source>
        <translation>मुख्य पृष्ठ</translation>
    </message>
    <message>
        <source>Click Here For Login Screen.</source>
        <translation>लॉग इन स्क्रीन के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>नया उपयोगकर्ता</translation>
    </message>
    <message>
        <source>Click Here For User Registration.</source>
        <translation>उपयोगकर्ता पंजीकरण के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Quick tour movie</source>
        <translation>संक्षिप्त परिचय की फ़िल्म</translation>
    </message>
    <message>
        <source>The Quick Tour file is missing, please reinstall the course.</source>
        <translation>संक्षिप्त परिचय की फ़ाइल नहीं मिली, कृपया पाठ्यक्रम फिर से इंस्टॉल करें।</translation>
    </message>
</context>
<context>
    <name>frmPracticeSession</name>
    <message>
        <source>User</source>
        <translation>उपयोगकर्ता</translation>
    </message>
    <message>
        <source>Relief sessions calm you in a moment of stress; prevention sessions are for regular practice. Point to a menu and choose a session, or click a technique in the schedule to learn it.</source>
        <translation>राहत सत्र तनाव के क्षण में आपको शांत करते हैं; रोकथाम सत्र नियमित अभ्यास के लिए हैं। किसी मेनू पर जाकर सत्र चुनें, या सीखने के लिए समय-सारणी में किसी तकनीक पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Relief Sessions</source>
        <translation>राहत सत्र</translation>
    </message>
    <message>
        <source>Prevention Sessions</source>
        <translation>रोकथाम सत्र</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Practice Sessions</source>
        <translation>अभ्यास सत्र</translation>
    </message>
    <message>
        <source>Learning Schedule</source>
        <translation>सीखने की समय-सारणी</translation>
    </message>
    <message>
        <source>Click the Yoga technique name to learn.</source>
        <translation>सीखने के लिए योग तकनीक के नाम पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Double Click The Technique To See The Details.</source>
        <translation>विवरण देखने के लिए तकनीक पर डबल क्लिक करें।</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>This week</source>
        <translation>इस सप्ताह</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>पिछले सप्ताह</translation>
    </message>
    <message>
        <source>Learning schedule</source>
        <translation>सीखने की समय-सारणी</translation>
    </message>
    <message>
        <source>Next to learn</source>
        <translation>आगे सीखना है</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>लगातार अभ्यास</translation>
    </message>
    <message>
        <source>Latest practices</source>
        <translation>हाल के अभ्यास</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>प्रिंट...</translation>
    </message>
    <message>
        <source>Print this progress, or save it as a PDF file.</source>
        <translation>यह प्रगति प्रिंट करें, या इसे PDF फ़ाइल के रूप में सहेजें।</translation>
    </message>
    <message>
        <source>Save my data...</source>
        <translation>मेरा डेटा सहेजें...</translation>
    </message>
    <message>
        <source>Save all your data in one file, to keep or to take to another computer.</source>
        <translation>अपना सारा डेटा एक फ़ाइल में सहेजें, रखने के लिए या दूसरे कंप्यूटर पर ले जाने के लिए।</translation>
    </message>
    <message>
        <source>Reminders...</source>
        <translation>अनुस्मारक...</translation>
    </message>
    <message>
        <source>Be reminded to practise on the days and at the time you choose.</source>
        <translation>आपके चुने हुए दिनों और समय पर अभ्यास का अनुस्मारक पाएँ।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>शुरू हुआ</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>अभ्यास</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>सुना</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Show my streak</source>
        <translation>मेरा लगातार अभ्यास दिखाएँ</translation>
    </message>
    <message>
        <source>Ask how I feel</source>
        <translation>मुझसे मेरी मनःस्थिति पूछें</translation>
    </message>
    <message>
        <source>Before and after a program or a session, ask how stressed I feel.</source>
        <translation>कार्यक्रम या सत्र से पहले और बाद में पूछें कि मैं कितना तनाव महसूस करता/करती हूँ।</translation>
    </message>
    <message>
        <source>Practice of %1</source>
        <translation>%1 का अभ्यास</translation>
    </message>
    <message>
        <source>This week: %1</source>
        <translation>इस सप्ताह: %1</translation>
    </message>
    <message>
        <source>Last week: %1</source>
        <translation>पिछले सप्ताह: %1</translation>
    </message>
    <message>
        <source>Learning schedule: %1</source>
        <translation>सीखने की समय-सारणी: %1</translation>
    </message>
    <message>
        <source>No learning schedule yet.</source>
        <translation>अभी कोई सीखने की समय-सारणी नहीं है।</translation>
    </message>
    <message>
        <source>Your practice could not be read from the list of registered users.</source>
        <translation>पंजीकृत उपयोगकर्ताओं की सूची से आपका अभ्यास पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>close your progress</source>
        <translation>अपनी प्रगति बंद करें</translation>
    </message>
    <message>
        <source>The progress could not be printed.</source>
        <translation>प्रगति प्रिंट नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Your reminder could not be read.</source>
        <translation>आपका अनुस्मारक पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>leave your reminder as it is</source>
        <translation>अपना अनुस्मारक जैसा है वैसा छोड़ें</translation>
    </message>
    <message>
        <source>1 day in a row</source>
        <translation>लगातार 1 दिन</translation>
    </message>
    <message>
        <source>%1 days in a row</source>
        <translation>लगातार %1 दिन</translation>
    </message>
    <message>
        <source>Work breaks...</source>
        <translation>काम से विराम...</translation>
    </message>
    <message>
        <source>Be offered a short office session when you have worked long at the computer.</source>
        <translation>कंप्यूटर पर देर तक काम करने के बाद एक छोटे कार्यालय सत्र का प्रस्ताव पाएँ।</translation>
    </message>
    <message>
        <source>Work breaks this week: %1.
Stress before → after: %2</source>
        <translation>इस सप्ताह काम से विराम: %1।
तनाव पहले → बाद में: %2</translation>
    </message>
    <message>
        <source>Your work breaks could not be read.</source>
        <translation>आपके काम से विराम पढ़े नहीं जा सके।</translation>
    </message>
    <message>
        <source>leave your work breaks as they are</source>
        <translation>अपने काम से विराम जैसे हैं वैसे ही छोड़ दें</translation>
    </message>
</context>
<context>
    <name>frmQTRequest</name>
    <message>
        <source>Quick Tour</source>
        <translation>संक्षिप्त परिचय</translation>
    </message>
    <message>
        <source>Click Here For Quick Tour.</source>
        <translation>संक्षिप्त परिचय के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>पंजीकरण</translation>
    </message>
    <message>
        <source>Click Here For User Registration.</source>
        <translation>उपयोगकर्ता पंजीकरण के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Quick Tour Request</source>
        <translation>संक्षिप्त परिचय का अनुरोध</translation>
    </message>
    <message>
        <source>Would you like to watch the Quick Tour of Pravanta before you register?</source>
        <translation>क्या आप पंजीकरण से पहले प्रवंता का संक्षिप्त परिचय देखना चाहेंगे?</translation>
    </message>
</context>
<context>
    <name>frmSleep</name>
    <message>
        <source>Cancel Sleep Form.</source>
        <translation>नींद का फ़ॉर्म रद्द करें।</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Enter 0 for none.</source>
        <translation>कोई नहीं तो 0 लिखें।</translation>
    </message>
    <message>
        <source> 1.   Number of sleepless nights you have in a month.</source>
        <translation> 1.   एक महीने में आपकी कितनी रातें बिना नींद के बीतती हैं।</translation>
    </message>
    <message>
        <source>Sleepless nights in a month</source>
        <translation>एक महीने में बिना नींद की रातें</translation>
    </message>
    <message>
        <source>No. of times </source>
        <translation>कितनी बार </translation>
    </message>
    <message>
        <source> 2.   Number of times you have to take sleeping  pills
per  week.</source>
        <translation> 2.   प्रति सप्ताह आपको कितनी बार नींद की
गोलियाँ लेनी पड़ती हैं।</translation>
    </message>
    <message>
        <source>Sleeping pills per week</source>
        <translation>प्रति सप्ताह नींद की गोलियाँ</translation>
    </message>
    <message>
        <source> 3.   How much time do you spend tossing in the bed
waiting for sleep? </source>
        <translation> 3.   नींद की प्रतीक्षा में आप कितना समय
बिस्तर पर करवटें बदलते हैं? </translation>
    </message>
    <message>
        <source>Hours tossing in bed waiting for sleep</source>
        <translation>नींद की प्रतीक्षा में करवटें बदलने के घंटे</translation>
    </message>
    <message>
        <source>Time in hours</source>
        <translation>घंटों में समय</translation>
    </message>
    <message>
        <source> 4.   How many times do you feel that lack of sleep is
affecting your next day&apos;s work in a month?</source>
        <translation> 4.   एक महीने में कितनी बार लगता है कि नींद की
कमी से अगले दिन का काम प्रभावित हो रहा है?</translation>
    </message>
    <message>
        <source>Days in a month the next day&apos;s work suffers</source>
        <translation>महीने में अगले दिन का काम प्रभावित होने के दिन</translation>
    </message>
    <message>
        <source> 5.   Severity of headache or no concentration because
of sleep problem on the scale of 0 to 100.</source>
        <translation> 5.   नींद की समस्या के कारण सिरदर्द या ध्यान न लगने
की गंभीरता, 0 से 100 के पैमाने पर।</translation>
    </message>
    <message>
        <source>Severity because of sleep problem, 0 to 100</source>
        <translation>नींद की समस्या के कारण गंभीरता, 0 से 100</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Exit Sleep Details.</source>
        <translation>नींद के विवरण से बाहर निकलें।</translation>
    </message>
    <message>
        <source>Sleep Details</source>
        <translation>नींद का विवरण</translation>
    </message>
    <message>
        <source>Please type a No.</source>
        <translation>कृपया संख्या लिखें।</translation>
    </message>
    <message>
        <source>Please select the options.</source>
        <translation>कृपया विकल्प चुनें।</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Pravanta</source>
        <translation>प्रवंता</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Help             Credits           Exit</source>
        <translation>सहायता           आभार           बाहर निकलें</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>आभार</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>मुख्य पृष्ठ</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>योग</translation>
    </message>
    <message>
        <source>Personal Program</source>
        <translation>व्यक्तिगत कार्यक्रम</translation>
    </message>
    <message>
        <source>Practice Sessions</source>
        <translation>अभ्यास सत्र</translation>
    </message>
    <message>
        <source>Further Program</source>
        <translation>आगे का कार्यक्रम</translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation>मेरी प्रगति</translation>
    </message>
    <message>
        <source>See the days and minutes you have practised and the day of your schedule.</source>
        <translation>आपने कितने दिन और कितने मिनट अभ्यास किया, और आप अपनी समय-सारणी के किस दिन पर हैं, देखें।</translation>
    </message>
    <message>
        <source>Music: On</source>
        <translation>संगीत: चालू</translation>
    </message>
    <message>
        <source>Background Music Off.</source>
        <translation>पृष्ठभूमि संगीत बंद करें।</translation>
    </message>
    <message>
        <source>Music: Off</source>
        <translation>संगीत: बंद</translation>
    </message>
    <message>
        <source>Background Music On.</source>
        <translation>पृष्ठभूमि संगीत चालू करें।</translation>
    </message>
    <message>
        <source>On</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>Music on</source>
        <translation>संगीत चालू</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Music off</source>
        <translation>संगीत बंद</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>आवाज़</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>वेबसाइट</translation>
    </message>
    <message>
        <source>About Pravanta and its makers</source>
        <translation>प्रवंता और इसके निर्माताओं के बारे में</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>स्वागत</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>संगीत की आवाज़</translation>
    </message>
    <message>
        <source>The course pages cannot be shown: the browser component is not installed.</source>
        <translation>पाठ्यक्रम के पृष्ठ नहीं दिखाए जा सकते: ब्राउज़र घटक इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>Course pages</source>
        <translation>पाठ्यक्रम के पृष्ठ</translation>
    </message>
    <message>
        <source>Please register as new user first.</source>
        <translation>कृपया पहले नए उपयोगकर्ता के रूप में पंजीकरण करें।</translation>
    </message>
    <message>
        <source>Please select the UserName from User login or Register as New user.</source>
        <translation>कृपया लॉग इन में अपना प्रयोक्ता नाम चुनें या नए उपयोगकर्ता के रूप में पंजीकरण करें।</translation>
    </message>
    <message>
        <source>Please Fill the Medical Details First.</source>
        <translation>कृपया पहले चिकित्सा विवरण भरें।</translation>
    </message>
</context>
</TS>
