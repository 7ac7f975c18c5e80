/* TK8A5067 (TK8 analog microcontroller, LCD with charge pump, comparator, UART): its registers, each at its own address, and their bits. */
#ifndef TK8A5067_H
#define TK8A5067_H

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
#define FT0IEN  TK8_BIT(0xC9, 4)
#define FTC0IEN TK8_BIT(0xC9, 6)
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
#define TMCTL TK8_SFR(0xDD) /* timer enables (3..0), green-mode run (5..4), PWM pin outputs (7..6) */
#define FT0RTC  TK8_BIT(0xD0, 0) /* T0 counts the 32768 Hz crystal */
#define FTC0X8  TK8_BIT(0xD5, 7) /* prescaler input: 0 Fcpu, 1 Fhosc */
#define FTC0CKS TK8_BIT(0xD5, 3) /* count the TC0 pin */
#define FALOAD0 TK8_BIT(0xD5, 2) /* auto-reload; PWM period bit 1 in PWM mode */
#define FTC0OUT TK8_BIT(0xD5, 1) /* buzzer output; PWM period bit 0 in PWM mode */
#define FPWM0   TK8_BIT(0xD5, 0) /* PWM mode */
#define FT0ENB  TK8_BIT(0xDD, 0)
#define FTC0ENB TK8_BIT(0xDD, 2)
#define FTC0GN  TK8_BIT(0xDD, 4) /* TC0 keeps counting in green mode */
#define FPWM0OE TK8_BIT(0xDD, 6) /* PWM0 drives its pin */

/* UART. Baud rate = Fuart / (16 x (D + 1) x 2^P); Fuart is the system clock,
   or Fhosc / 3 when FUCKS is set. */
#define URBRC TK8_SFR(0x80) /* baud rate: D (7..3), P (2..0); Fuart / (16 x (D + 1) x 2^P) */
#define URM   TK8_SFR(0x81) /* UART mode: UCKS (7), UTXIEN (3), URXIEN (2), UTXM (1), URXM (0) */
#define URST  TK8_SFR(0x82) /* UART requests */
#define URTX  TK8_SFR(0x83) /* transmit control: UTXEN (7), UTXPEN (6), UTXPS (5), UTXSTP (4) */
#define URRX  TK8_SFR(0x84) /* receive control: URXEN (7), URXPEN (6), URXPS (5) */
#define URTXB TK8_SFR(0x85) /* byte to send */
#define URRXB TK8_SFR(0x86) /* byte received */
#define FUCKS   TK8_BIT(0x81, 7) /* UART clock: 0 system clock, 1 Fhosc / 3 */
#define FUTXIEN TK8_BIT(0x81, 3) /* transmit interrupt enable */
#define FURXIEN TK8_BIT(0x81, 2) /* receive interrupt enable */
#define FUTXM   TK8_BIT(0x81, 1) /* transmit buffer: 0 one byte, 1 two bytes */
#define FURXM   TK8_BIT(0x81, 0) /* receive buffer: 0 one byte, 1 two bytes */
#define FUTXIRQ TK8_BIT(0x82, 1) /* byte sent */
#define FURXIRQ TK8_BIT(0x82, 0) /* byte received */
#define FUTXEN  TK8_BIT(0x83, 7) /* transmitter on */
#define FUTXPEN TK8_BIT(0x83, 6) /* send a parity bit */
#define FUTXPS  TK8_BIT(0x83, 5) /* parity: 0 even, 1 odd */
#define FUTXSTP TK8_BIT(0x83, 4) /* stop bits: 0 one, 1 two */
#define FURXEN  TK8_BIT(0x84, 7) /* receiver on */
#define FURXPEN TK8_BIT(0x84, 6) /* check the parity bit */
#define FURXPS  TK8_BIT(0x84, 5) /* parity: 0 even, 1 odd */

/* Comparator (CodeGenType2 layout). */
#define CM0M   TK8_SFR(0x87) /* comparator mode: input (6..4 or 5..3), level (2..0) */
#define CM0M1  TK8_SFR(0x88) /* comparator mode 1: hysteresis */
#define CMPCTL TK8_SFR(0x89) /* comparator control */
#define FCM0G   TK8_BIT(0x87, 7) /* interrupt direction: 0 falling, 1 rising */
#define FCMPEN  TK8_BIT(0x89, 7) /* comparator on */
#define FCMPOEN TK8_BIT(0x89, 6) /* result to the CMO pin */
#define FCMPOIL TK8_BIT(0x89, 5) /* result to the internal logic */
#define FCMPIEN TK8_BIT(0x89, 1) /* interrupt enable */
#define FCMPIRQ TK8_BIT(0x89, 0) /* interrupt request */

/* LCD driver (Type6: a charge pump with its output voltage (LCDM2) and internal reference). */
#define LCDM    TK8_SFR(0x8A) /* LCD mode: clock, P3 segments, bias, duty, frame (the layout of the chip) */
#define VLCD    TK8_SFR(0x8B) /* LCD voltage: duty (5..4), voltage (3..1) */
#define LCDM1   TK8_SFR(0x8C) /* LCD bias resistor select */
#define LCDM2   TK8_SFR(0x8D) /* LCD charge pump output voltage */
#define LCDCTL  TK8_SFR(0x8E) /* LCD control */
#define LCDCTL1 TK8_SFR(0x8F) /* LCD control 1: single-bit options */
#define FLCDENB  TK8_BIT(0x8E, 7) /* LCD driver on */
#define FCPEN    TK8_BIT(0x8E, 6) /* charge pump on */
#define FLCDBNK  TK8_BIT(0x8E, 5) /* LCD RAM bank 1 */
#define FLCDREF  TK8_BIT(0x8E, 4) /* internal LCD reference */
#define FVPPINTL TK8_BIT(0x8E, 3) /* VPP from the internal source */
#define FBGRSEL  TK8_BIT(0x8E, 2) /* band-gap reference for the LCD */
#define FRCLK    TK8_BIT(0x8F, 7) /* LCD clock: 0 Fcpu/128, 1 ILRC */
#define FP3SEG   TK8_BIT(0x8F, 6) /* P3 pins as segments */
#define FLCDBIAS TK8_BIT(0x8F, 5) /* bias: 0 1/3, 1 1/2 */
#define FLCDRATE TK8_BIT(0x8F, 4) /* frame rate: 0 32 Hz, 1 64 Hz */
#define FLCDTYPE TK8_BIT(0x8F, 3) /* driver: 0 resistor, 1 charge pump */
#define FCOMSEL  TK8_BIT(0x8F, 2) /* COM pins: 0 on P2, 1 on P5 */
#define FP2SEG   TK8_BIT(0x8F, 1) /* P2 pins as segments */

#endif
