/* TK8A5078 (TK8 analog microcontroller, LCD with charge pump or resistor driver): its registers, each at its own address, and their bits. */
#ifndef TK8A5078_H
#define TK8A5078_H

#include "TK8Core.h"

/* System registers. INTRQ/INTEN: interrupt requests and enables of the
   timers and the ADC; STKP bit 7 is the global interrupt enable. */
#define INTRQ TK8_SFR(0xC8) /* interrupt request flags */
#define INTEN TK8_SFR(0xC9) /* interrupt enables */
#define OSCM  TK8_SFR(0xCA) /* oscillator mode: CPUM1..0 (4..3), CLKMD (2), STPHX (1) */
#define WDTR  TK8_SFR(0xCC) /* watchdog clear: write 0x5A */
#define STKP  TK8_SFR(0xDF) /* stack pointer; bit 7 is GIE */
#define FT0IRQ  TK8_BIT(0xC8, 4)
#define FTC0IRQ TK8_BIT(0xC8, 6)
#define FTC1IRQ TK8_BIT(0xC8, 7)
#define FT0IEN  TK8_BIT(0xC9, 4)
#define FTC0IEN TK8_BIT(0xC9, 6)
#define FTC1IEN TK8_BIT(0xC9, 7)
#define FCPUM1  TK8_BIT(0xCA, 4)
#define FCPUM0  TK8_BIT(0xCA, 3)
#define FCLKMD  TK8_BIT(0xCA, 2) /* system clock: 0 fast, 1 slow */
#define FSTPHX  TK8_BIT(0xCA, 1) /* external high-speed oscillator stop */
#define FGIE    TK8_BIT(0xDF, 7) /* global interrupt enable */

/* Operation modes (CPUM1..0: 00 normal, 01 sleep, 10 green; CLKMD 1: slow) */
#define Slow2Normal (FCLKMD = 0)
#define SlowMode    (FCLKMD = 1)
#define SleepMode   (FCPUM0 = 1)
#define GreenMode   (FCPUM1 = 1)

/* Timers. The rate fields sit in bits 6..4 (divider 256 >> rate for T0 and
   the timer/counters, 128 >> rate for T1). Write T1CH before T1CL. */
#define T0M   TK8_SFR(0xD0) /* T0 mode: T0RATE2..0 (6..4, Fcpu/256 .. Fcpu/2), T0RTC (0) */
#define T0C   TK8_SFR(0xD1) /* T0 count, up to the overflow at 256 */
#define TC0M  TK8_SFR(0xD5) /* TC0 mode: TCnX8 (7), RATE2..0 (6..4), CKS (3), ALOAD (2), OUT (1), PWM (0) */
#define TC0C  TK8_SFR(0xD6) /* TC0 count */
#define TC0R  TK8_SFR(0xD7) /* TC0 reload */
#define TC0D  TK8_SFR(0xD8) /* TC0 PWM duty: the output goes low at this count */
#define TC1M  TK8_SFR(0xD9) /* TC1 mode: TCnX8 (7), RATE2..0 (6..4), CKS (3), ALOAD (2), OUT (1), PWM (0) */
#define TC1C  TK8_SFR(0xDA) /* TC1 count */
#define TC1R  TK8_SFR(0xDB) /* TC1 reload */
#define TC1D  TK8_SFR(0xDC) /* TC1 PWM duty: the output goes low at this count */
#define TMCTL TK8_SFR(0xDD) /* timer enables (3..0), green-mode run (5..4), PWM pin outputs (7..6) */
#define FT0RTC  TK8_BIT(0xD0, 0) /* T0 counts the 32768 Hz crystal */
#define FTC0X8  TK8_BIT(0xD5, 7) /* prescaler input: 0 Fcpu, 1 Fhosc */
#define FTC0CKS TK8_BIT(0xD5, 3) /* count the TC0 pin */
#define FALOAD0 TK8_BIT(0xD5, 2) /* auto-reload; PWM period bit 1 in PWM mode */
#define FTC0OUT TK8_BIT(0xD5, 1) /* buzzer output; PWM period bit 0 in PWM mode */
#define FPWM0   TK8_BIT(0xD5, 0) /* PWM mode */
#define FTC1X8  TK8_BIT(0xD9, 7) /* prescaler input: 0 Fcpu, 1 Fhosc */
#define FTC1CKS TK8_BIT(0xD9, 3) /* count the TC1 pin */
#define FALOAD1 TK8_BIT(0xD9, 2) /* auto-reload; PWM period bit 1 in PWM mode */
#define FTC1OUT TK8_BIT(0xD9, 1) /* buzzer output; PWM period bit 0 in PWM mode */
#define FPWM1   TK8_BIT(0xD9, 0) /* PWM mode */
#define FT0ENB  TK8_BIT(0xDD, 0)
#define FTC0ENB TK8_BIT(0xDD, 2)
#define FTC1ENB TK8_BIT(0xDD, 3)
#define FTC0GN  TK8_BIT(0xDD, 4) /* TC0 keeps counting in green mode */
#define FTC1GN  TK8_BIT(0xDD, 5)
#define FPWM0OE TK8_BIT(0xDD, 6) /* PWM0 drives its pin */
#define FPWM1OE TK8_BIT(0xDD, 7)

/* LCD driver (Type7: charge pump or resistor driver, band-gap reference, bias voltage). */
#define LCDM    TK8_SFR(0x80) /* LCD mode: clock, P3 segments, bias, duty, frame (the layout of the chip) */
#define VLCD    TK8_SFR(0x81) /* LCD voltage: duty (5..4), voltage (3..1) */
#define LCDM1   TK8_SFR(0x82) /* LCD bias resistor select */
#define LCDM2   TK8_SFR(0x83) /* LCD charge pump output voltage */
#define LCDCTL  TK8_SFR(0x84) /* LCD control */
#define LCDCTL1 TK8_SFR(0x85) /* LCD control 1: single-bit options */
#define FLCDENB  TK8_BIT(0x84, 7) /* LCD driver on */
#define FCPEN    TK8_BIT(0x84, 6) /* charge pump on */
#define FLCDBNK  TK8_BIT(0x84, 5) /* LCD RAM bank 1 */
#define FLCDREF  TK8_BIT(0x84, 4) /* internal LCD reference */
#define FVPPINTL TK8_BIT(0x84, 3) /* VPP from the internal source */
#define FBGRSEL  TK8_BIT(0x84, 2) /* band-gap reference for the LCD */
#define FRCLK    TK8_BIT(0x85, 7) /* LCD clock: 0 Fcpu/128, 1 ILRC */
#define FP3SEG   TK8_BIT(0x85, 6) /* P3 pins as segments */
#define FLCDBIAS TK8_BIT(0x85, 5) /* bias: 0 1/3, 1 1/2 */
#define FLCDRATE TK8_BIT(0x85, 4) /* frame rate: 0 32 Hz, 1 64 Hz */
#define FLCDTYPE TK8_BIT(0x85, 3) /* driver: 0 resistor, 1 charge pump */
#define FCOMSEL  TK8_BIT(0x85, 2) /* COM pins: 0 on P2, 1 on P5 */
#define FP2SEG   TK8_BIT(0x85, 1) /* P2 pins as segments */

#endif
