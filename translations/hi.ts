<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>CalendarView</name>
    <message>
        <source>Practice calendar, last %1 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A coach for a personalised yoga practice for stress management.
Without options it opens its windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs the background reminders, without a window, until nobody wants reminding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens with that user chosen on the login screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --reminders: the program a reminder&apos;s action starts (this one by default).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;pravanta --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailForm</name>
    <message>
        <source>Do not enter the value greater than 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Type Number</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeelingChoices</name>
    <message>
        <source>How do you feel as you begin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you feel now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the question unanswered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 calm … 5 very stressed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeelingTrendView</name>
    <message>
        <source>How stressed I felt, before and after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>how stressed: 1 calm, 5 very stressed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpEnginePlugin</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Topics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelCodes</name>
    <message>
        <source>Allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 Seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Repetition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 Seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Repetitions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Repetitions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prescription</name>
    <message>
        <source>please enter the option for your question no %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramTable</name>
    <message>
        <source>Omkar (5 Times)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tadasana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiryak Tadasana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kati Chakrasana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hastapadasana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janusanchalana Type I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janusanchalana Type II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janusanchalana Type III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakrasana Type I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakrasana Type II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakrasana Type III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veerasana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trikonasana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vajrasana (Chain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shavasana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asana Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Max 1 Hr.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As of %1   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (Minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Yoga Program for  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Time=%1 Min.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Week of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 (in the program)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relief session %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevention session %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played to the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every technique of your schedule played to its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next to learn: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice report of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 (the last %3 weeks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time each week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How stressed, before and after (1 calm to 5 very stressed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ratings yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The techniques of the personal program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practices of the %1 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegistrationRules</name>
    <message>
        <source>Too Young to practice Yoga.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names in this user file are not names Pravanta registers: they are in capitals, with no hidden characters and no blanks at either end, the user name at most %1 characters long and the first and last names at most %2. Nothing has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Valid Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the Day from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the month from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the Year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the Gender.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Please Enter Your Birthdate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are too Young to practice Yoga, you can listen to Omkar Japa only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are too Young to practice Yoga, you can chant the Omkar Japa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the valid birthdate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderDialog</name>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me to practise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A desktop notification on the days and at the time below, also when Pravanta is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of the reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reminder could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reminder is saved, but the desktop could not be set to start reminders when you log in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderRules</name>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to practise, %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderService</name>
    <message>
        <source>Start Pravanta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>End Pravanta Session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will end the Pravanta Session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will close the Pravanta Application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Pravanta?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>You may not be able to see Pravanta properly unless you set the resolution to 800 X 600 or higher.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreInUse</name>
    <message>
        <source>The list of registered users is in use by another program. Choose Retry once that program has finished, or Cancel to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserDatabase</name>
    <message>
        <source>The list of registered users can be read but not changed (%1 is read-only). You can log in, but new users and changes will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of registered users (%1) was saved by a newer version of Pravanta. You can log in, but new users and changes will not be kept: the list stays as the newer version left it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of registered users (%1) could not be brought up to date for this version of Pravanta. You can log in, but new users, changes and practices will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of registered users could not be read. It has been kept as %1, and a new, empty list has been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of registered users (%1) is in use by another program and cannot be read now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of registered users cannot be opened: %1. You can go on using Pravanta, but new users and changes will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>This file is not a Pravanta user file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user file is damaged: its version cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user file was saved by a newer version of Pravanta and cannot be read by this one. Nothing has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user file is damaged (%1 cannot be read). Nothing has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserTransfer</name>
    <message>
        <source>Adding the practice journal of %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a user from a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A user named %1 is already registered here. Replace that user, with all of their practice, by the one in the file, or add the one in the file under another name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Replacing also turns off the practice reminder %1 has set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs the password of %1 as registered here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps %1 and adds the user in the file under a name you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password of %1, as registered here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Password is not correct. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name to add the user in the file under:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The User Name %1 is already registered. Please choose another User Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data cannot be read from the list of registered users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data is larger than a user file can hold, so it has not been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data could not be saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data has been saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file that can hold a Pravanta user, so it has not been read. Nothing has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is far larger than a Pravanta user file, so it has not been read. Nothing has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be added: the list of registered users cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been added. Log in with the password of %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>This page cannot be shown while working offline:&lt;br&gt;%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkBreakService</name>
    <message>
        <source>Time for a %1-minute break, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>artwork</name>
    <message>
        <source>Yoga for stress management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>feeling</name>
    <message>
        <source>Calm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A little tense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very stressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: I feel calm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2: I feel mostly relaxed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3: I feel a little tense.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4: I feel stressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5: I feel very stressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ratings yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 after</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Pravanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the Pravanta team for your own practice at home.
Pravanta enables the Yoga Training courses to be played on the Personal Computer. You can get the rich multimedia experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law. Copying or distributing it, or any part of it, without permission is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click To Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click To See The system Information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAsanaVideo</name>
    <message>
        <source>Now playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys: Space pauses or resumes, P plays the previous item, R repeats this item, N plays the next item, Left and Right go back or ahead ten seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause or go on (Space).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the previous item; on the first, start it again (P).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play this item again from its start (R).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On to the next item; on the last, the end (N).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Exit From Asana Video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asana Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technique video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Program for  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue where you stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: Go on from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2: Play the whole program from its first item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue your program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last program stopped at %1. Press 1 to continue where you stopped, or 2 (or Esc) to start from the beginning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was passed over: %2 is missing or damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now your pesonal program is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full, so your practice cannot be recorded now. Pravanta keeps it and records it as soon as there is room again: make some room before you end Pravanta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmBackache</name>
    <message>
        <source> 1.   Mark the pain severity on the scale of
0 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pain severity, 0 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2.   Can you perform normal activities in
the morning  after getting up ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal activities in the morning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3.   Do you need  tablets or treatment  to control
the backache?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablets or treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4.   Very bad episodes in last one month?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very bad episodes in last one month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No. in last month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enter 0 for none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Backache Details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backache Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the option. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmDisclaimer</name>
    <message>
        <source>I   Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I  Don&apos;t  Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFurtherProgram</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Techniques of your program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole program of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmGeneralDetails</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Home         Help          Credits            Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> We are going to provide you a personalized consultation for Stress Management and Performance Improvement Yoga Program,                depending upon the personal information you fill. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Selection Of Asanas and other Yogic Processes depends upon your problem, so carefully select the option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>•</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandatory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (max 12 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (max 8 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Birth Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( mm / dd / yyyy )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pollution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-Wheeler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Wheeler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Travel Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; 1/2  Hr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>@ 1.5 Hr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; 1.5 Hr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mental Strain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Please go to  the Detailed Medical History Form to describe the severity of your problem. Depending upon the selection, you will be           given the personalized program of Yogasanas. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mandatory Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Reset All The Entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here For Medical Form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in your First Name, Last Name, a User Name of up to 12 characters and a Password of up to 8 characters, choose your Birth Date (month, day, year) and your Gender, and answer the questions about your way of life. Every field marked with a bullet must be filled.

Click Next to go on to the Detailed Medical History Form, or Reset to start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> General Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>go back to your details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The User Name %1 is already registered. Please choose another User Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your details could not be kept in the list of registered users, so you will not be able to log in with them later. You can go on using Pravanta now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmHeadache</name>
    <message>
        <source> 1.   Mark the pain severity on the scale of
0 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pain severity, 0 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2.   Can you perform normal activities
in the morning  after getting up ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal activities in the morning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3.   Do you need  tablets or treatment  to control the
headache?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablets or treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4.   Very bad episodes in last 1 month?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very bad episodes in last 1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. in last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 0 for none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Headache Details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headache Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Type a Number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Please select the option.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmHeart</name>
    <message>
        <source> 1.   How much distance you can walk /run without
getting chest pain?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance you can walk or run without chest pain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2.   Number of times in last week when you had to
take extra treatment for chest pain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times of extra treatment for chest pain in last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of times </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3.   Number of hospital admissions in last 6 months.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hospital admissions in last 6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4.   Number of chest pain episodes in last 15 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chest pain episodes in last 15 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 5.   Number of days when daily schedule got affected
by your  disease in last 1 month.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days the daily schedule was affected in last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Heart Details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Please select the option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Distance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmHypertension</name>
    <message>
        <source> 1.  Mark the overall satisfaction  level at home
and at workplace on the scale of  0 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall satisfaction, 0 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 0 for none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2.   Number of times your Blood Pressure was high
out of last 10 readings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times the blood pressure was high out of last 10 readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of times </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3.   Number of times you experienced emotional swings
along with sweating , pounding of heart and/or
headache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times of emotional swings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4.   Are you on regular medicines for hypertension?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular medicines for hypertension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Hypertension Details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypertension Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the option.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular Courses...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular Courses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New User Registration Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravanta Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a user saved from Pravanta on another computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relief in Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.....RH-10 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.....RH-20 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.....RH-30 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.....RH-40 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.....RH-50 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.....RH-60 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevention (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.....PH-15 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.....PH-30 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.....PH-45 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.....PH-60 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravanta(Login)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit Pravanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select your User Name from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Password is not correct. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMedicalDetails</name>
    <message>
        <source>The Selection Of Asanas and other Yogic Processes depends upon your problem, so carefully select the option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Home         Help          Credits            Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1. Become angry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sometimes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2. Have fear in mind?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3. Shout unnecessarily?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4. Blame others?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 5. Feel tired?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 6. Feel uneasy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 7. Concentrate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 8. Memorize?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 9. Have Sound Sleep?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If No Click Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 10. Have Dreams in sleep?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 11. Have Backache ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Yes Click Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backache details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 12. Have Headache?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headache details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 13. Have Hypertension?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypertension details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 14. Any Surgery?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before 6 months or no surgery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before 3 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within 3 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 15. Heart Problem?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart problem details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 16. Daily Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Edit General Details Form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Save Medical Details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medical Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPProgram</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To  Play The Entire Program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click To Print Personal Program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Exit From Personalised Program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personalised Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Yoga technique name to learn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Personal Program could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Personal Program cannot be printed: printing is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next update is scheduled for March 12, 2002</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPTour1</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here For Login Screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here For User Registration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick tour movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quick Tour file is missing, please reinstall the course.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPracticeSession</name>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relief sessions calm you in a moment of stress; prevention sessions are for regular practice. Point to a menu and choose a session, or click a technique in the schedule to learn it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relief Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevention Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Yoga technique name to learn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Click The Technique To See The Details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next to learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest practices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print this progress, or save it as a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save my data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all your data in one file, to keep or to take to another computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be reminded to practise on the days and at the time you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show my streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask how I feel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before and after a program or a session, ask how stressed I feel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last week: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning schedule: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No learning schedule yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your practice could not be read from the list of registered users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close your progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your reminder could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave your reminder as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days in a row</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmQTRequest</name>
    <message>
        <source>Quick Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here For Quick Tour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here For User Registration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Tour Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to watch the Quick Tour of Pravanta before you register?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSleep</name>
    <message>
        <source>Cancel Sleep Form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 0 for none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1.   Number of sleepless nights you have in a month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleepless nights in a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of times </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2.   Number of times you have to take sleeping  pills
per  week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleeping pills per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3.   How much time do you spend tossing in the bed
waiting for sleep? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours tossing in bed waiting for sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time in hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4.   How many times do you feel that lack of sleep is
affecting your next day&apos;s work in a month?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days in a month the next day&apos;s work suffers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 5.   Severity of headache or no concentration because
of sleep problem on the scale of 0 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severity because of sleep problem, 0 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Sleep Details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Help             Credits           Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the days and minutes you have practised and the day of your schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music: On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Music Off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music: Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Music On.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pravanta and its makers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The course pages cannot be shown: the browser component is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please register as new user first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the UserName from User login or Register as New user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Fill the Medical Details First.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
